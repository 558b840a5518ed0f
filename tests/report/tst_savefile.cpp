// What a killed save leaves, and what the next save of the same target does with it.
#include "report/io/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace cuentas;

class TestSaveFile : public QObject {
    Q_OBJECT

private slots:
    // A save killed between naming its file and the rename leaves ".h.pdf.cuentas-…", whole.
    // The next save of h.pdf removes it; a file of the same kind that a running save holds
    // (locked), another target's, and the user's own hidden files stay.
    void nextSaveRemovesWhatAKilledSaveLeft() {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        auto make = [&](const QString &name) {
            QFile file(folder.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
        };
        const QString killed = QStringLiteral(".h.pdf.cuentas-k1lled");
        const QString running = QStringLiteral(".h.pdf.cuentas-runn1ng");
        const QStringList kept{QStringLiteral(".cuentas-mio"), QStringLiteral(".h.pdf"),
                               QStringLiteral(".otra.pdf.cuentas-k1lled"),
                               QStringLiteral(".h.pdf.cuentas")};
        QVERIFY(make(killed) && make(running));
        for (const QString &name : kept)
            QVERIFY(make(name));
        QVERIFY(folder.mkdir(QStringLiteral(".h.pdf.cuentas-carpeta")));
        const int held = open(QFile::encodeName(folder.filePath(running)).constData(), O_RDONLY);
        QVERIFY(held >= 0 && flock(held, LOCK_EX) == 0);

        QString error;
        QVERIFY2(SaveFile::write(folder.filePath(QStringLiteral("h.pdf")), "nuevo", &error),
                 qPrintable(error));
        close(held);
        QStringList expected = kept;
        expected << running << QStringLiteral(".h.pdf.cuentas-carpeta") << QStringLiteral("h.pdf");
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
