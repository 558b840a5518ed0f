/*
 * Saves and reads page files through DocumentFiles where the file system makes it hard: names that
 * are not UTF-8, symbolic links, nodes that are not regular files, and names that are too long.
 * The helpers build a one-page document, list a folder and, on POSIX systems, make and inspect the
 * special nodes. A save test lists the folder before and after, so a leftover temporary file or a
 * replaced link is noticed. The refusal tests compare whole messages, so a change of wording in
 * the program has to be made here too.
 */
#include "report/io/DocumentFiles.h"
#include "report/io/FileName.h"
#include "report/io/PageFile.h"
#include "tests/support/PosixOnly.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <cstring>

using namespace cuentas;

namespace {

// Built afresh at each call with the same content, so PageFile::toBytes(onePage()) gives the bytes
// a finished save must have left on disk.
Document onePage() {
    PageItem item;
    item.lines = {QStringLiteral("443")};
    item.rect = QRectF(100, 100, 200, 80);
    return Document{QStringLiteral("t"), kA4Size, {Page{{item}}}, {}};
}

QStringList entries(const QString &folder) {
    // System brings in FIFOs, sockets, devices and links whose target does not exist, which QDir
    // otherwise leaves out; Hidden brings in temporary files whose names begin with a dot.
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot |
                                  QDir::Hidden);
}

#ifndef Q_OS_WIN
// The kind of node lstat() finds, to see that a refused save left it as it was.
mode_t nodeType(const QString &path) {
    struct stat st;
    // A failed lstat() gives 0, which is none of the S_IF types, so a node that has vanished never
    // compares equal to the one that was there.
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

bool makeSocket(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name needs room for its closing zero, which the zeroed address supplies. With the 108
    // bytes Linux gives sun_path, 107 is the longest name that passes.
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd); // the node stays
    return bound;
}

// Makes the node a row asks for at path; false where the system does not allow it here.
bool makeNode(const QString &kind, const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        return mkfifo(name.constData(), 0644) == 0;
    if (kind == QLatin1String("socket"))
        return makeSocket(path);
    // On Linux an ordinary user may not make device nodes; mknod() then fails and
    // refusesWhatIsNoFile() skips the row.
    if (kind == QLatin1String("device")) // the numbers of /dev/null: harmless if ever reached
        return mknod(name.constData(), S_IFCHR | 0644, makedev(1, 3)) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    // A new kind of node needs a branch above, or its rows end as skipped instead of being run.
    return false;
}

#endif

} // namespace

// The door's dealings with the file system: names as bytes, links, nodes that are not files,
// and what is said when something cannot be read or written.
class tst_DocumentFiles : public QObject {
    Q_OBJECT

private slots:
    void namesRoundTrip_data();
    void namesRoundTrip();
    void savesThroughLinks_data();
    void savesThroughLinks();
    void refusesWhatIsNoFile_data();
    void refusesWhatIsNoFile();
    void readFailuresSayWhy_data();
    void readFailuresSayWhy();
    void longNamesAreTooLong();
};

void tst_DocumentFiles::namesRoundTrip_data() {
    // The second column says whether the bytes are valid UTF-8, which decides what display() is
    // expected to give.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("ASCII") << QByteArray("hojas.pdf") << true;
    QTest::newRow("UTF-8") << QByteArray("divisi\xc3\xb3n \xe2\x86\x92 \xf0\x9f\x98\x80") << true;
    // Its second half, U+DC80, is in the escapes' range: it must stay a character.
    QTest::newRow("U+10080") << QByteArray("\xf0\x90\x82\x80.pdf") << true;
    QTest::newRow("Latin-1") << QByteArray("divisi\xf3n.pdf") << false;
    QTest::newRow("lone continuation") << QByteArray("a\x80"
                                                     "b")
                                       << false;
    QTest::newRow("cut sequence") << QByteArray("a\xc3") << false;
    // C0 AF is a two-byte spelling of "/", which UTF-8 forbids. Taken as a slash it would turn a
    // name into a path, and encoding it again would give one byte instead of two.
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf"
                                                  "b")
                                    << false;
    // These three bytes would spell U+DCF3, half of a surrogate pair, which is not valid in UTF-8;
    // they have to come back as the same three bytes.
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xb3\xb3") << false;
    // Decoded by the usual arithmetic this gives 0x110000, one past the last code point.
    QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("every high byte") << [] {
        QByteArray all;
        // The counter is an int because it has to reach 0x100 to end the loop, which a byte cannot
        // hold.
        for (int b = 0x80; b <= 0xFF; ++b)
            all += char(b);
        return all;
    }() << false;
}

void tst_DocumentFiles::namesRoundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const QString name = FileName::decode(bytes);
    // Holds for valid and invalid names alike: a file found on disk must be reachable again under
    // its exact bytes.
    QCOMPARE(FileName::encode(name), bytes);
    const QString shown = FileName::display(name);
    // Only the shown form may lose anything. It has a replacement character exactly when the bytes
    // were not UTF-8, and otherwise equals the name.
    QCOMPARE(shown.contains(QChar::ReplacementCharacter), !utf8);
    if (utf8) {
        QCOMPARE(name, QString::fromUtf8(bytes));
        QCOMPARE(shown, name);
    }
}

void tst_DocumentFiles::savesThroughLinks_data() {
    // Each name links to the next; the last is the file, there or not yet.
    QTest::addColumn<QStringList>("chain");
    QTest::addColumn<bool>("exists");
    QTest::newRow("link to a file")
        << QStringList{QStringLiteral("hojas.cuentas"), QStringLiteral("real.cuentas")} << true;
    QTest::newRow("link to a link to a file")
        << QStringList{QStringLiteral("hojas.cuentas"), QStringLiteral("medio"),
                       QStringLiteral("real.cuentas")}
        << true;
    QTest::newRow("link into a folder")
        << QStringList{QStringLiteral("hojas.cuentas"), QStringLiteral("sub/real.cuentas")} << true;
    QTest::newRow("link to a file not there yet")
        << QStringList{QStringLiteral("hojas.cuentas"), QStringLiteral("nuevo.cuentas")} << false;
}

void tst_DocumentFiles::savesThroughLinks() {
    CUENTAS_POSIX_ONLY("enlaces simbólicos y modos de archivo");
#ifndef Q_OS_WIN
    QFETCH(QStringList, chain);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    // Made for all the rows, whether they use it or not, so that it is part of the listing taken
    // below and can be listed at the end.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString file = dir.filePath(chain.last());
    if (exists) {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // Set by chmod() so that the umask has no say in it. The save has to carry this mode over
        // to the new content.
        QCOMPARE(chmod(QFile::encodeName(file).constData(), 0640), 0);
    }
    // A chain of three names gives two links, the first to the second and the second to the third.
    // The targets are relative, so they count from the link's folder and not from the working
    // directory of the test.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QVERIFY(QFile::link(chain[i + 1], dir.filePath(chain[i])));
    const QStringList before = entries(dir.path());

    QString error;
    QVERIFY2(DocumentFiles::write(onePage(), dir.filePath(chain.first()), &error),
             qPrintable(error));
    // Had the save replaced the name it was given instead of following it, the first link would
    // now be a regular file.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QVERIFY2(QFileInfo(dir.filePath(chain[i])).isSymLink(), qPrintable(chain[i]));
    QCOMPARE(nodeType(file), mode_t(S_IFREG));
    QCOMPARE(contents(file), PageFile::toBytes(onePage()));
    struct stat st;
    QCOMPARE(stat(QFile::encodeName(file).constData(), &st), 0);
    // For a file that was not there, the mode depends on the umask, so it is checked only for the
    // one that existed.
    if (exists)
        QCOMPARE(st.st_mode & 0777, mode_t(0640));
    // Nothing beside the file: no temporary left, no copy where the link was.
    QStringList expected = before;
    // The link was listed before the save even though it led nowhere; only its target is new.
    // Sorting puts that name where entryList() will have it.
    if (!exists) {
        expected << chain.last();
        expected.sort();
    }
    QCOMPARE(entries(dir.path()), expected);
    // The folder holds the one real file in the row that links into it, and nothing in the others,
    // so a temporary file left next to the target would be seen.
    QCOMPARE(entries(dir.filePath(QStringLiteral("sub"))).size(),
             chain.last().startsWith(QLatin1String("sub/")) ? 1 : 0);
#endif
}

void tst_DocumentFiles::refusesWhatIsNoFile_data() {
    QTest::addColumn<QString>("node");  // made as "nodo.cuentas"
    QTest::addColumn<bool>("linked");   // the name used is a link to it, "enlace.cuentas"
    QTest::addColumn<QString>("saved"); // what the refused save says, after the name
    QTest::addColumn<QString>("read");  // what the refused read says, after the name
    // The placeholder takes the kind of node. The texts for reading end in a full stop and those
    // for saving do not, as the two messages differ in that.
    const QString notPages = QStringLiteral(" no es un archivo de páginas de cuentas: es %1.");
    // Each kind runs twice, once by its own name and once through a link. Only the save's message
    // tells the two apart, and for a folder not even that one does.
    for (const bool linked : {false, true}) {
        const char *how = linked ? "link to a " : "";
        auto saved = [&](const QString &kind) {
            return linked ? QStringLiteral(": es un enlace a %1, no a un archivo").arg(kind)
                          : QStringLiteral(": es %1, no un archivo").arg(kind);
        };
        QTest::addRow("%sFIFO", how)
            << QStringLiteral("fifo") << linked << saved(QStringLiteral("una tubería (FIFO)"))
            << notPages.arg(QStringLiteral("una tubería (FIFO)"));
        QTest::addRow("%ssocket", how)
            << QStringLiteral("socket") << linked << saved(QStringLiteral("un socket"))
            << notPages.arg(QStringLiteral("un socket"));
        QTest::addRow("%sdevice", how)
            << QStringLiteral("device") << linked << saved(QStringLiteral("un dispositivo"))
            << notPages.arg(QStringLiteral("un dispositivo"));
        QTest::addRow("%sfolder", how)
            << QStringLiteral("folder") << linked << QStringLiteral(": es una carpeta")
            << QStringLiteral(": es una carpeta.");
    }
    // A loop is always reached through a link and is no kind that makeNode() knows, so the test
    // builds it by itself.
    QTest::newRow("link loop") << QStringLiteral("loop") << true
                               << QStringLiteral(": Demasiados niveles de enlaces simbólicos")
                               << QStringLiteral(": Demasiados niveles de enlaces simbólicos.");
}

void tst_DocumentFiles::refusesWhatIsNoFile() {
    CUENTAS_POSIX_ONLY("FIFO, sockets, dispositivos y enlaces simbólicos");
#ifndef Q_OS_WIN
    QFETCH(QString, node);
    QFETCH(bool, linked);
    QFETCH(QString, saved);
    QFETCH(QString, read);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("nodo.cuentas"));
    const QString path = linked ? dir.filePath(QStringLiteral("enlace.cuentas")) : target;
    if (node == QLatin1String("loop")) {
        // Two links that name each other: enlace leads to nodo and nodo back to enlace, so
        // following them never reaches a node.
        QVERIFY(QFile::link(QStringLiteral("enlace.cuentas"), target));
        QVERIFY(QFile::link(QStringLiteral("nodo.cuentas"), path));
    } else {
        // Some nodes need rights or a file system that the machine may not offer; the row is then
        // skipped, since nothing could be learnt from it.
        if (!makeNode(node, target))
            QSKIP("this system does not let the test make that node here");
        if (linked)
            QVERIFY(QFile::link(QStringLiteral("nodo.cuentas"), path));
    }
    const QStringList before = entries(dir.path());
    // Taken without following links, so in the loop row this is the type of a link.
    const mode_t type = nodeType(target);

    QString error;
    QVERIFY(!DocumentFiles::write(onePage(), path, &error));
    QCOMPARE(error, QStringLiteral("No se puede escribir «%1»").arg(path) + saved);
    QCOMPARE(entries(dir.path()), before);
    // The name alone would not be enough: a regular file written in place of the FIFO would leave
    // the listing the same.
    QCOMPARE(nodeType(target), type);
    if (linked)
        QCOMPARE(nodeType(path), mode_t(S_IFLNK));

    // Refused at once: a FIFO with no writer must not wait for one.
    QVERIFY(!DocumentFiles::read(path, &error));
    // What is wrong decides the opening words. For a FIFO the text is "El archivo «...» no es un
    // archivo de páginas de cuentas: es una tubería (FIFO).", while a folder or a loop begins with
    // "No se pudo abrir el archivo «...»".
    const QString start = read.startsWith(QLatin1String(" no es"))
                              ? QStringLiteral("El archivo «%1»").arg(path)
                              : QStringLiteral("No se pudo abrir el archivo «%1»").arg(path);
    QCOMPARE(error, start + read);
#endif
}

void tst_DocumentFiles::readFailuresSayWhy_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    // A file the kernel lets anyone open but not read at its start, root included.
    QTest::newRow("read error")
        << QStringLiteral("/proc/self/mem")
        << QStringLiteral("No se pudo leer el archivo «/proc/self/mem»: Error de entrada/salida.");
    // 308 characters in all, over the usual 255 bytes for one name.
    const QString longName = QString(300, QLatin1Char('a')) + QStringLiteral(".cuentas");
    QTest::newRow("name too long")
        << longName
        << QStringLiteral("No se pudo abrir el archivo «%1»: El nombre es demasiado largo.")
               .arg(longName);
    const QString missing = QStringLiteral("/no-existe/hoja.cuentas");
    QTest::newRow("missing")
        << missing << QStringLiteral("No se pudo abrir el archivo «%1»: no existe.").arg(missing);
    // The name keeps the byte F3 in its decoded form, while the message is expected to show U+FFFD
    // in its place.
    const QString bad = FileName::decode("/no-existe/divisi\xf3n.cuentas");
    QTest::newRow("name that is not UTF-8")
        << bad
        << QStringLiteral("No se pudo abrir el archivo «/no-existe/divisi\uFFFDn.cuentas»: "
                          "no existe.");
}

void tst_DocumentFiles::readFailuresSayWhy() {
    if (QByteArrayView(QTest::currentDataTag()) == "read error")
        CUENTAS_POSIX_ONLY("/proc/self/mem, que no se deja leer");
    QFETCH(QString, path);
    QFETCH(QString, message);
    QString error;
    QVERIFY(!DocumentFiles::read(path, &error));
    // The paths in the table use forward slashes. The whole text is converted, which changes
    // nothing on Unix.
    QCOMPARE(error, QDir::toNativeSeparators(message));
}

void tst_DocumentFiles::longNamesAreTooLong() {
    // Over the file system's 255 bytes a name, whether the file's or a folder's: not a format
    // or a folder that does not exist.
    QTemporaryDir dir;
    const QString longName = QString(300, QLatin1Char('a'));
    // In the first name the file itself is too long, in the second the folder that would hold it.
    for (const QString &name :
         {longName + QStringLiteral(".pdf"), longName + QStringLiteral("/hojas.pdf")}) {
        const QString path = dir.filePath(name);
        QString error;
        QVERIFY(!DocumentFiles::write(onePage(), path, &error));
        QCOMPARE(error, QStringLiteral("No se puede escribir «%1»: El nombre es demasiado largo")
                            .arg(QDir::toNativeSeparators(path)));
    }
    // Neither attempt may leave a file behind, nor create the folder.
    QVERIFY(entries(dir.path()).isEmpty());
}

QTEST_MAIN(tst_DocumentFiles)
#include "tst_documentfiles.moc"
