// The set's folder held open: its entries reached by their own names only, a file told from
// another, one save at a time.
#include "report/io/Folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace cuentas;

namespace {

QByteArray path(const QTemporaryDir &dir) {
    return QFile::encodeName(dir.path());
}

QByteArray bytesOf(const QString &name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFolder : public QObject {
    Q_OBJECT

private slots:
    // A name that leads out of the folder or into another is no entry, even where a file of
    // that name is there.
    void onlyItsOwnEntries_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("into a folder") << QByteArray("sub/a.pdf");
#ifdef Q_OS_WIN
        // Elsewhere a backslash is a character of a name like any other.
        QTest::newRow("into a folder, Windows' way") << QByteArray("sub\\a.pdf");
#endif
        QTest::newRow("out of it") << QByteArray("../a.pdf");
        QTest::newRow("itself") << QByteArray(".");
        QTest::newRow("empty") << QByteArray();
    }

    void onlyItsOwnEntries() {
        QFETCH(QByteArray, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QFile inner(dir.filePath(QStringLiteral("sub/a.pdf")));
        QVERIFY(inner.open(QIODevice::WriteOnly) && inner.write("%PDF-1.4") > 0);
        inner.close();
        std::optional<Folder> folder = Folder::open(path(dir));
        QVERIFY(folder);
        QVERIFY(!folder->exists(name));
        QVERIFY(!folder->ownFile(name));
        QVERIFY(!folder->idOf(name));
        QVERIFY(!folder->takeOwnFile(name, 100));
        QVERIFY(!folder->rename(name, "b.pdf"));
        QVERIFY(!folder->remove(name));
        QVERIFY(!folder->create(name, "x"));
        QVERIFY(inner.exists());
        QVERIFY(folder->names().contains("sub"));
    }

    // A second name is the same file; two files of the same bytes are two.
    void filesToldApart() {
        QTemporaryDir dir;
        std::optional<Folder> folder = Folder::open(path(dir));
        QVERIFY(folder);
        QVERIFY(folder->create("a.pdf", "%PDF-1.4 a"));
        QVERIFY(folder->create("b.pdf", "%PDF-1.4 a"));
        QVERIFY(folder->keep("a.pdf", ".a.pdf.old"));
        QVERIFY(folder->sameFile("a.pdf", ".a.pdf.old"));
        QVERIFY(folder->idOf("a.pdf") && folder->idOf("b.pdf"));
        QVERIFY(!(*folder->idOf("a.pdf") == *folder->idOf("b.pdf")));
        QVERIFY(!folder->sameFile("a.pdf", "b.pdf"));
        QVERIFY(folder->append("b.pdf", " b"));
        QCOMPARE(bytesOf(dir.filePath(QStringLiteral("b.pdf"))), QByteArray("%PDF-1.4 a b"));
        QVERIFY(folder->rename("b.pdf", "c.pdf"));
        QVERIFY(!folder->exists("b.pdf") && folder->exists("c.pdf"));
        QVERIFY(folder->remove(".a.pdf.old"));
        // Windows lets a name of a file still open go only once it is closed.
        folder.reset();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({QStringLiteral("a.pdf"), QStringLiteral("c.pdf")}));
    }

    // The folder and the files a save made are held while it runs, and free once it is gone.
    void oneSaveAtATime() {
        QTemporaryDir dir;
        std::optional<Folder> first = Folder::open(path(dir));
        std::optional<Folder> second = Folder::open(path(dir));
        QVERIFY(first && second);
        QVERIFY(first->lock(0));
        QVERIFY(first->create("journal", "cuentas-set 2\n"));
        QVERIFY(!second->lock(0));
        QVERIFY(!second->takeOwnFile("journal", 100));
        first.reset();
        QVERIFY(second->lock(0));
        QCOMPARE(second->takeOwnFile("journal", 100), QByteArray("cuentas-set 2\n"));
    }
};

QTEST_GUILESS_MAIN(TestFolder)
#include "tst_folder.moc"
