/*
 * Checks that a class list on disk becomes the right pupils, and that paths which hold no usable
 * list are refused with a reason. The tests make their lists in a temporary folder and pass the
 * path to ClassListFile::read, then compare the pupils, the note and the error. The refusals are
 * driven by a table: a row gives a kind of path and a piece of the expected message, and refuses()
 * makes on disk what that kind needs.
 */
#include "report/io/ClassListFile.h"
#include "tests/support/PosixOnly.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace cuentas;

class tst_ClassListFile : public QObject {
    Q_OBJECT

private slots:
    void readsAFile();
    void refuses_data();
    void refuses();
};

namespace {

// Gives a null string if the file cannot be opened or does not take all the bytes. The callers do
// not test for it, so a failed setup shows up in their checks on the read.
QString write(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace

void tst_ClassListFile::readsAFile() {
    QTemporaryDir folder;
    // The content opens with a UTF-8 byte order mark, which must not end up in the first name.
    const QString path = write(folder, QStringLiteral("clase de 4º.txt"),
                               "\xEF\xBB\xBFMaría José Núñez\r\n\r\nÍñigo\r\n");
    QString error;
    QString note = QStringLiteral("before");
    const auto pupils = ClassListFile::read(path, &error, &note);
    QVERIFY2(pupils, qPrintable(error));
    QCOMPARE(pupils->size(), std::size_t(2));
    QCOMPARE(pupils->at(0), (Pupil{"María José Núñez", 1}));
    // The blank second line gives no pupil but still counts, so the name after it gets 3, not 2.
    QCOMPARE(pupils->at(1), (Pupil{"Íñigo", 3}));
    // The note held "before", so this shows that a plain read clears it.
    QCOMPARE(note, QString());

    // An old editor's list: the same names, and a word that it was read so.
    const QString windows = write(folder, QStringLiteral("windows.txt"),
                                  "Mar\xED"
                                  "a Jos\xE9 N\xFA\xF1"
                                  "ez\r\n\r\n\xCD\xF1"
                                  "igo\r\n");
    QCOMPARE(ClassListFile::read(windows, &error, &note), pupils);
    QCOMPARE(note, QStringLiteral("lista leída como texto de Windows"));
}

// Every refusal names the list's file, and why.
void tst_ClassListFile::refuses_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("because");
    QTest::newRow("missing") << QStringLiteral("missing") << QStringLiteral("no existe");
    QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("es una carpeta");
    QTest::newRow("a FIFO") << QStringLiteral("fifo") << QStringLiteral("FIFO");
#ifdef Q_OS_WIN
    QTest::newRow("a device") << QStringLiteral("NUL") << QStringLiteral("dispositivo");
#else
    QTest::newRow("a device") << QStringLiteral("/dev/zero") << QStringLiteral("dispositivo");
#endif
    QTest::newRow("too large") << QStringLiteral("large") << QStringLiteral("1 MB");
    QTest::newRow("a bad line") << QStringLiteral("bad") << QStringLiteral("línea 2");
}

void tst_ClassListFile::refuses() {
    QFETCH(QString, what);
    QFETCH(QString, because);
    QTemporaryDir folder;
    // Only a leading slash is taken as a full path; the other names, NUL among them, are placed in
    // the temporary folder.
    QString path = what.startsWith(QLatin1Char('/')) ? what : folder.filePath(what);
    if (what == QLatin1String("folder"))
        QVERIFY(QDir(folder.path()).mkdir(what));
    if (what == QLatin1String("fifo")) {
        CUENTAS_POSIX_ONLY("no hay FIFO con nombre");
#ifndef Q_OS_WIN
        // Nobody writes to this FIFO, so a blocking open for reading would hang the test instead
        // of failing it.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    }
    // One byte over the limit, and nothing but line ends, so the size has to be what refuses it.
    if (what == QLatin1String("large"))
        path = write(folder, what, QByteArray(ClassList::kMaxBytes + 1, '\n'));
    if (what == QLatin1String("bad"))
        path = write(folder, what, "Ana\nLu\x01is\n");

    QString error;
    QVERIFY(!ClassListFile::read(path, &error));
    QVERIFY2(error.contains(because), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("«%1»").arg(QDir::toNativeSeparators(path))),
             qPrintable(error));
    QVERIFY(!error.contains(QLatin1Char('\n')));
}

QTEST_APPLESS_MAIN(tst_ClassListFile)
#include "tst_classlistfile.moc"
