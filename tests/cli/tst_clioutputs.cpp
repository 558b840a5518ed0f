// cuentas-cli with two outputs, the sheets and their key: everything is checked and made before
// anything is written, so that every refusal leaves the sheets' old bytes, the input and the
// folder as they were.
#include "report/io/PageFile.h"
#include "report/io/SystemFiles.h"
#include "tests/support/CliRun.h"
#include "tests/support/PosixOnly.h"
#include "tests/support/SampleDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace cuentas;

namespace {

using Run = CliRun;

// fileSizeLimit: the largest file the program may write, as a full disk would stop it; 0 for
// none.
Run runCli(const QStringList &arguments, qint64 fileSizeLimit) {
    // Settings are built afresh for each run, so a limit given to one row cannot reach the next.
    RunSettings how;
    how.fileSizeLimit = fileSizeLimit;
    return CliRun::cli(arguments, how);
}

// An unreadable file gives this marker and not an empty array, so a file that has vanished is
// never taken for one that was emptied, and the failed comparison prints the reason.
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no se puede leer)");
}

// Hidden is needed to see names that begin with a dot, and System to see FIFOs and links that lead
// nowhere, which QDir otherwise leaves out. Sorting by name lets two listings be compared item by
// item.
QStringList entries(const QString &folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

#ifndef Q_OS_WIN
// The target is stored as given and need not exist, which is what lets a link dangle or point to
// itself. A relative target is followed from the link's own folder, not from the current one.
bool makeLink(const QString &target, const QString &link) {
    return symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}
#endif

// The rows that need a FIFO, a symbolic link or a file-size limit, which Windows lacks.
bool posixRow() {
    // The choice rests on the row's name, so renaming a row can change where it runs. Searching
    // for "link" also catches "hard link", which nothingWritten() takes out again. "sheets over
    // their input" has no telling word in its name but goes through the folder link dl, so it is
    // listed in full.
    const QByteArray row = QTest::currentDataTag();
    return row.contains("FIFO") || row.contains("link") || row == "disk full" ||
           row == "sheets over their input";
}

} // namespace

// The tests run the command line and judge it by exit code, standard error and what is left in a
// temporary folder. initTestCase() makes one page file that the others read or copy, so no test
// may change it.
class TestCliOutputs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_source.isValid());
        // Sheets that keep their series, as the cli writes them, and pages with none.
        m_pages = m_source.filePath(QStringLiteral("hojas.cuentas"));
        // A failure here stops the whole class, as QTest runs no test function after a failed
        // initTestCase().
        QCOMPARE(
            runCli({QStringLiteral("--tipo"), QStringLiteral("1-cifra"), QStringLiteral("--hojas"),
                    QStringLiteral("2"), QStringLiteral("--semilla"), QStringLiteral("7"),
                    QStringLiteral("--salida"), m_pages},
                   0)
                .exitCode,
            0);
    }

    // The rows name files relative to the folder that nothingWritten() fills, so a new row may
    // need a new file there. Each message is a part of the expected error, not the whole of it.
    void nothingWritten_data() {
        QTest::addColumn<QStringList>("arguments"); // in the folder of files below
        QTest::addColumn<int>("fileSizeLimit");     // bytes, 0 for none
        QTest::addColumn<QString>("message");
        // The line is cut at each single space, so no argument can hold a space, and a doubled or
        // trailing one would become an empty argument.
        const auto row = [](const char *name, const QString &line, const QString &message,
                            int limit = 0) {
            QTest::newRow(name) << line.split(QLatin1Char(' ')) << limit << message;
        };
        // The trailing space joins this start to the option that each row adds. Its target h.pdf
        // already exists with known bytes, so a run that wrote the sheets before refusing the key
        // would show.
        const QString sheets =
            QStringLiteral("--tipo 1-cifra --hojas 2 --semilla 7 --salida h.pdf ");
        const QString fromFile = QStringLiteral("--entrada in.cuentas --salida h.pdf ");

        // A key that cannot be written, or made.
        row("key in a folder that does not exist",
            sheets + QStringLiteral("--solucionario falta/k.pdf"),
            QStringLiteral("No se puede escribir «falta/k.pdf»: la carpeta"));
        // The folder's name ends like a file's, so only a look at what stands there can tell that
        // it cannot be written.
        row("key is a folder", sheets + QStringLiteral("--solucionario carpeta.pdf"),
            QStringLiteral("No se puede escribir «carpeta.pdf»: es una carpeta"));
        // Opening a FIFO to write normally waits for a reader, and here there is none: a program
        // that simply tried would hang instead of failing.
        row("key is a FIFO", sheets + QStringLiteral("--solucionario tuberia.pdf"),
            QStringLiteral("No se puede escribir «tuberia.pdf»: es una tubería (FIFO)"));
        // The link points to itself and can never be resolved. The reason after the colon is left
        // out of the comparison.
        row("key is a loop of links", sheets + QStringLiteral("--solucionario bucle.pdf"),
            QStringLiteral("No se puede escribir «bucle.pdf»: "));
        // Room for the sheets (23 KB), not for the key's page file (35 KB): the sheets, already
        // on the disk beside their target, go again.
        row("disk full", sheets + QStringLiteral("--solucionario k.cuentas"),
            QStringLiteral("No se puede escribir «k.cuentas»: Se supera el tamaño máximo de "
                           "archivo"),
            28000);
        // viejo.cuentas has a page but no series, so there is nothing to work a key out from.
        row("pages without a series",
            QStringLiteral("--entrada viejo.cuentas --salida h.pdf "
                           "--solucionario k.pdf"),
            QStringLiteral("no hay cuentas que resolver"));
        // The reverse of the row before: vacio.cuentas has a series and no pages.
        row("pages without pages",
            QStringLiteral("--entrada vacio.cuentas --salida h.pdf "
                           "--solucionario k.pdf"),
            QStringLiteral("no hay páginas"));
        // One file under two names.
        row("key links to the sheets", sheets + QStringLiteral("--solucionario enlace.pdf"),
            QStringLiteral("No se puede escribir «enlace.pdf»: es el mismo archivo que «h.pdf»"));
        // The roles of the row before are swapped. The key is again the one refused, whether the
        // link is its own name or that of the sheets.
        row("sheets link to the key",
            QStringLiteral("--tipo 1-cifra --hojas 2 --salida enlace.pdf --solucionario h.pdf"),
            QStringLiteral("No se puede escribir «h.pdf»: es el mismo archivo que «enlace.pdf»"));
        // dl is a link to its own folder, so dl/h.pdf is h.pdf by a longer road.
        row("through a folder link", sheets + QStringLiteral("--solucionario dl/h.pdf"),
            QStringLiteral("No se puede escribir «dl/h.pdf»: es el mismo archivo que «h.pdf»"));
        // No link takes part: the steps into carpeta and back cancel out, and the two paths are
        // equal once tidied. That is why the message differs from the rows around it and the row
        // runs on Windows too.
        row("through ./", sheets + QStringLiteral("--solucionario ./carpeta/../h.pdf"),
            QStringLiteral("no pueden ir al mismo fichero"));
        // Neither name leads to the other, so comparing resolved paths finds nothing; only the
        // identity of the file behind them gives it away.
        row("hard link", sheets + QStringLiteral("--solucionario duro.pdf"),
            QStringLiteral("No se puede escribir «duro.pdf»: es el mismo archivo que «h.pdf»"));
        // Nothing exists yet under either name, so there is no file to compare. The match has to
        // come from the folder, once its link is followed, and the name in it.
        row("new file through a folder link",
            QStringLiteral("--tipo 1-cifra --hojas 2 --salida nuevo.pdf --solucionario "
                           "dl/nuevo.pdf"),
            QStringLiteral("es el mismo archivo que «nuevo.pdf»"));
        // colgante.pdf exists as a link while its target nuevo.pdf does not, so the link must be
        // followed to a name that is still free.
        row("new file through a dangling link",
            QStringLiteral("--tipo 1-cifra --hojas 2 --salida nuevo.pdf --solucionario "
                           "colgante.pdf"),
            QStringLiteral("es el mismo archivo que «nuevo.pdf»"));
        // The input under another name.
        row("key over its input", QStringLiteral("--entrada in.cuentas --solucionario in.cuentas"),
            QStringLiteral("No se puede escribir «in.cuentas»: es el archivo de entrada "
                           "«in.cuentas»"));
        // The input is recognised through a link as well, and the message names the path that was
        // typed.
        row("key over a link to its input",
            fromFile + QStringLiteral("--solucionario a-in.cuentas"),
            QStringLiteral("No se puede escribir «a-in.cuentas»: es el archivo de entrada"));
        // The sheets are held to the same rule as the key, here through the folder link.
        row("sheets over their input",
            QStringLiteral("--entrada in.cuentas --salida dl/in.cuentas"),
            QStringLiteral("No se puede escribir «dl/in.cuentas»: es el archivo de entrada"));
    }

    // Every row gets the same folder with all the obstacles in it. The state is noted once the
    // folder is complete, the program is run, and then the bytes and the listing are compared with
    // that state.
    void nothingWritten() {
        // "hard link" matches the search for "link" but needs no symbolic link, so it is let
        // through on every platform.
        if (posixRow() && QByteArrayView(QTest::currentDataTag()) != "hard link")
            CUENTAS_POSIX_ONLY("FIFO, enlaces simbólicos o un límite de tamaño de archivo");
        QFETCH(QStringList, arguments);
        QFETCH(int, fileSizeLimit);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QDir files(dir.path());
        auto path = [&](const char *name) {
            return files.filePath(QString::fromLatin1(name));
        };
        // The file is opened without Text, so the line break stays one byte on Windows and the
        // count of 4 holds there too.
        QFile old(path("h.pdf"));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("OLD\n") == 4);
        old.close();
        // A copy for each row, so a run that did overwrite its input would not spoil the rows
        // after it.
        QVERIFY(QFile::copy(m_pages, path("in.cuentas")));
        Document withoutSeries = SampleDocument::make(1);
        Document withoutPages;
        // The series is filled in while the page list stays empty, so the refusal must come from
        // the missing pages and not from a missing series.
        withoutPages.series = Series{{"1-cifra", {}, 7u}, {}};
        for (const auto &[name, doc] : {std::pair{"viejo.cuentas", withoutSeries},
                                        std::pair{"vacio.cuentas", withoutPages}}) {
            // The file is closed, and its bytes flushed, when it goes out of scope at the end of
            // each turn, well before the program reads it.
            QFile file(path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(PageFile::toBytes(doc));
        }
        // carpeta is only passed through and must stay empty; carpeta.pdf stands where a key is to
        // go.
        QVERIFY(files.mkdir(QStringLiteral("carpeta")) &&
                files.mkdir(QStringLiteral("carpeta.pdf")));
#ifndef Q_OS_WIN
        QCOMPARE(mkfifo(QFile::encodeName(path("tuberia.pdf")).constData(), 0644), 0);
        QVERIFY(makeLink(QStringLiteral("bucle.pdf"), path("bucle.pdf")));
        QVERIFY(makeLink(QStringLiteral("h.pdf"), path("enlace.pdf")));
        QVERIFY(makeLink(QStringLiteral("."), path("dl")));
        QVERIFY(makeLink(QStringLiteral("nuevo.pdf"), path("colgante.pdf")));
        QVERIFY(makeLink(QStringLiteral("in.cuentas"), path("a-in.cuentas")));
#endif
        // A hard link is a second name of one file on Windows too.
        QCOMPARE(sys::link(QFile::encodeName(path("h.pdf")).constData(),
                           QFile::encodeName(path("duro.pdf")).constData()),
                 0);
        // Taken after the last file and link is made; anything created later would count as left
        // behind by the program.
        const QStringList before = entries(dir.path());
        const QByteArray input = contents(path("in.cuentas"));

        // The rows' relative names only mean these files while this is the current folder.
        QVERIFY(QDir::setCurrent(dir.path()));
        const Run run = runCli(arguments, fileSizeLimit);
        // Left again before the checks, since a failed check returns at once, and Windows cannot
        // remove a folder that is still current when dir is destroyed.
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        QCOMPARE(run.exitCode, 2);
        // Messages show paths in the platform's form, so «falta/k.pdf» is looked for with a
        // backslash on Windows.
        QVERIFY2(run.err.contains(QDir::toNativeSeparators(message)), qPrintable(run.err));
        // One line break means one message: a second complaint, for instance about tidying up,
        // would fail here.
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QCOMPARE(contents(path("h.pdf")), QByteArray("OLD\n"));
        QCOMPARE(contents(path("in.cuentas")), input);
        // The listing compares names alone, which is why the bytes of the sheets and the input are
        // checked apart. It would show a temporary file left behind as well as an entry lost.
        QCOMPARE(entries(dir.path()), before);
        // The listing does not go into subfolders, so this one is looked at by itself.
        QVERIFY(QDir(path("carpeta")).isEmpty());
    }

    // Both written when nothing stands in the way, each whole.
    void bothWritten() {
        QTemporaryDir dir;
        const QString sheets = dir.filePath(QStringLiteral("h.cuentas"));
        const QString key = dir.filePath(QStringLiteral("k.cuentas"));
        const Run run = runCli({QStringLiteral("--entrada"), m_pages, QStringLiteral("--salida"),
                                sheets, QStringLiteral("--solucionario"), key},
                               0);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Reading a page file and writing it again gives the same bytes, so the sheets can be
        // compared whole.
        QCOMPARE(contents(sheets), contents(m_pages));
        // The key's bytes are not known beforehand; that it can be read back as a page file shows
        // that it is not cut short.
        QVERIFY(PageFile::fromBytes(contents(key), nullptr));
        // Exactly two names, hidden ones included, so no temporary file outlives a successful run.
        QCOMPARE(entries(dir.path()),
                 (QStringList{QStringLiteral("h.cuentas"), QStringLiteral("k.cuentas")}));
    }

    // A journal someone left in the folder that names a file of another folder: the sheets and
    // key are written, the other file stays, and the journal is named once on standard error.
    void strayJournalLeftAlone() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("work")) &&
                QDir(dir.path()).mkpath(QStringLiteral("other")));
        const QString thesis = dir.filePath(QStringLiteral("other/thesis.txt"));
        const QString journal = dir.filePath(QStringLiteral("work/.cuentas-e.set"));
        QFile precious(thesis);
        QVERIFY(precious.open(QIODevice::WriteOnly) && precious.write("precious") == 8);
        precious.close();
        // In hex a path cannot contain the space or line break that separate the journal's fields.
        const auto hex = [](const QString &p) {
            return QFile::encodeName(p).toHex();
        };
        // A well-formed record but for one thing: two of its paths lie in work, beside the
        // journal, and the third is thesis.txt in the other folder.
        const QByteArray text = "cuentas-set 1\nF " + hex(dir.filePath(QStringLiteral("work/a"))) +
                                ' ' + hex(dir.filePath(QStringLiteral("work/.a"))) + ' ' +
                                hex(thesis) + " 0 0\n";
        QFile stray(journal);
        QVERIFY(stray.open(QIODevice::WriteOnly) && stray.write(text) == text.size());
        stray.close();
        const Run run =
            runCli({QStringLiteral("--entrada"), m_pages, QStringLiteral("--salida"),
                    dir.filePath(QStringLiteral("work/h.pdf")), QStringLiteral("--solucionario"),
                    dir.filePath(QStringLiteral("work/k.pdf"))},
                   0);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(contents(thesis), QByteArray("precious"));
        QCOMPARE(contents(journal), text);
        // The whole of standard error is compared, so a second mention of the journal would fail
        // as surely as none.
        QCOMPARE(
            run.err,
            QStringLiteral("cuentas-cli: Se deja como está «%1»: no es un registro de guardado de "
                           "cuentas o nombra algo que no es un archivo de su "
                           "carpeta.\n")
                .arg(QDir::toNativeSeparators(journal)));
        // The journal sorts first because of its dot. Neither of the names a and .a that it
        // mentions has appeared.
        QCOMPARE(entries(dir.filePath(QStringLiteral("work"))),
                 (QStringList{QStringLiteral(".cuentas-e.set"), QStringLiteral("h.pdf"),
                              QStringLiteral("k.pdf")}));
    }

    // A file of an earlier version is written and keyed with the pages it shows, nothing said.
    void earlierFileKeptAsItIs() {
        // QFINDTESTDATA gives an empty path when it finds no such file, and then the run below
        // fails.
        const QString old = QFINDTESTDATA("../report/data/version3.cuentas");
        QTemporaryDir dir;
        const QString sheets = dir.filePath(QStringLiteral("h.cuentas"));
        const Run run =
            runCli({QStringLiteral("--entrada"), old, QStringLiteral("--salida"), sheets,
                    QStringLiteral("--solucionario"), dir.filePath(QStringLiteral("k.cuentas"))},
                   0);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.err, QString());
        // The two files are compared as documents, as nothing here requires the copy to have the
        // bytes of the older file.
        const std::optional<Document> before = PageFile::fromBytes(contents(old), nullptr);
        const std::optional<Document> after = PageFile::fromBytes(contents(sheets), nullptr);
        // Both must have been read before either is dereferenced below.
        QVERIFY(before && after);
        QCOMPARE(after->pages, before->pages);
        QCOMPARE(after->series->sheets, before->series->sheets);
    }

private:
    // Lives as long as the test object, so the page file in it is there for every test and is
    // removed at the end.
    QTemporaryDir m_source;
    QString m_pages;
};

QTEST_GUILESS_MAIN(TestCliOutputs)
#include "tst_clioutputs.moc"
