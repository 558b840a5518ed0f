// What a killed save leaves, and what the next save of the same target does with it.
#include "report/io/SaveFile.h"
#include "report/io/SystemFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace cuentas;

class TestSaveFile : public QObject {
    Q_OBJECT

private slots:
    // A save killed between naming its file and the rename leaves ".h.pdf.cuentas-…", whole.
    // The next save into the folder removes it and another target's; a file of the same kind
    // that a running save holds (locked), and the user's own hidden files stay, even named
    // like a save's or beginning as a PDF.
    void nextSaveRemovesWhatAKilledSaveLeft() {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        auto make = [&](const QString &name, const QByteArray &bytes) {
            QFile file(folder.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        const QByteArray pdf("%PDF-1.4\n");
        const QString running = QStringLiteral(".h.pdf.cuentas-runn1ng");
        const QStringList kept{QStringLiteral(".cuentas-mio"), QStringLiteral(".h.pdf"),
                               QStringLiteral(".h.pdf.cuentas"),
                               QStringLiteral(".Ana.pdf.cuentas-mis-notas.txt")};
        QVERIFY(make(QStringLiteral(".h.pdf.cuentas-k1lled"), pdf) && make(running, pdf));
        QVERIFY(make(QStringLiteral(".otra.rtf.cuentas-k1lled"), "{\\rtf1 x}"));
        for (const QString &name : kept)
            QVERIFY(make(name, pdf));
        const QString notOurs = QStringLiteral(".h.pdf.cuentas-n0tas1");
        QVERIFY(make(notOurs, "mis notas"));
        QVERIFY(folder.mkdir(QStringLiteral(".h.pdf.cuentas-carpeta")));
        const int held =
            sys::open(QFile::encodeName(folder.filePath(running)).constData(), O_RDONLY);
        QVERIFY(held >= 0 && sys::flock(held, LOCK_EX) == 0);

        QString error;
        QVERIFY2(SaveFile::write(folder.filePath(QStringLiteral("h.pdf")), "nuevo", &error),
                 qPrintable(error));
        sys::close(held);
        QStringList expected = kept;
        expected << running << notOurs << QStringLiteral(".h.pdf.cuentas-carpeta")
                 << QStringLiteral("h.pdf");
        expected.sort();
        QCOMPARE(
            folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
            expected);
    }

    // What prepare() has written goes when it is not committed: nothing is left.
    void preparedAndDroppedLeavesNothing() {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("h.pdf"));
        QString error;
        const std::optional<SaveFile::Target> target = SaveFile::check(path, &error);
        QVERIFY2(target, qPrintable(error));
        {
            std::optional<SaveFile::Pending> pending = SaveFile::prepare(*target, "x", &error);
            QVERIFY2(pending, qPrintable(error));
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
