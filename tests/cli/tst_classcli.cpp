/*
 * Runs the command-line program as a separate process on lists of pupils, and judges it by its
 * exit code, its standard error and the files it leaves. Each test makes its own temporary folder,
 * writes a list there, adds its options to the common ones and reads the results back, page files
 * through PageFile and PDFs as words through PdfText. A refusal is expected to exit with 2, and
 * the tests of refused lists and folders also compare the folder's entries to show that nothing
 * was written. Nothing is carried from one test to the next, so they can run alone or in another
 * order.
 */
#include "core/DesignedDraw.h"
#include "core/PupilSeries.h"
#include "report/io/PageFile.h"
#include "tests/support/CliRun.h"
#include "tests/support/PdfText.h"
#include "tests/support/PosixOnly.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace cuentas;

// Qt Test runs each private slot as a test, except those ending in _data: they fill the table for
// the slot of the same name, which then runs once a row. A new test must be declared here to be
// run.
class tst_ClassCli : public QObject {
    Q_OBJECT

private slots:
    void lists_data();
    void lists();
    void sameSeriesSameClass();
    void listFromStandardInput();
    void listFromClosedInput();
    void perPupil();
    void perPupilFootNamesItsOwnKey();
    void decimalClass();
    void perPupilRefused_data();
    void perPupilRefused();
    void levelDateAndMarkingSheet();
    void fewDivisionsSaid();
};

namespace {

// CUENTAS_CLI must be defined by the build as a string literal, since QStringLiteral takes nothing
// else.
const QString kCli = QStringLiteral(CUENTAS_CLI);

// Gives back the path of the file written. The file is closed on return, so its bytes are on disk
// before the program is started on it. A name may lead into a subfolder, which must already exist.
// A failure ends the whole run, as no check after it would mean anything.
QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the list");
    return file.fileName();
}

// A file that is missing and one that is empty both give no bytes, so a test that compares two
// results must first see that one of them holds something.
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file that cannot be opened reaches PageFile as no bytes. The result is to be tested before it
// is used.
std::optional<Document> pages(const QString &path) {
    return PageFile::fromBytes(contents(path), nullptr);
}

// The series holds one pupil entry per sheet, not per pupil: Ana and Luis with two sheets each
// come out as Ana, Ana, Luis, Luis. The document must have a series.
QStringList pupilNames(const Document &document) {
    QStringList names;
    for (const SheetPupil &pupil : document.series->pupils)
        names << QString::fromStdString(pupil.name);
    return names;
}

// Two sheets a pupil: the page counts and sheet offsets in the tests that use this rest on that 2.
// The list's path comes last and completes its option, so callers can append further options with
// <<. A list of "-" stands for standard input.
QStringList classArgs(const QString &list, const QString &kind = QStringLiteral("1-cifra")) {
    return {QStringLiteral("--tipo"),    kind, QStringLiteral("--hojas"), QStringLiteral("2"),
            QStringLiteral("--alumnos"), list};
}

// The text of each page of a PDF, its words joined by spaces.
QStringList pageTexts(const QString &pdf) {
    bool ok = false;
    QStringList texts;
    for (const PdfText::Word &word : PdfText::words(pdf, &ok)) {
        // Pages count from 0, so a first word on page 2 adds three entries, the first two empty.
        // Pages after the last word get no entry: the size is the last page with text plus one,
        // not always the PDF's page count.
        while (texts.size() <= word.page)
            texts << QString();
        texts[word.page] +=
            (texts[word.page].isEmpty() ? QString() : QStringLiteral(" ")) + word.text;
    }
    return texts;
}

// Hidden entries are listed too, so that a file left behind under a name starting with a dot shows
// up in the comparisons.
QStringList entries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

} // namespace

// A list is made into the class in its order, or refused with one line naming the line, and
// nothing written. One read as Windows text is made all the same, and said in one line.
void tst_ClassCli::lists_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("names");
    // An empty text here marks a list that must be accepted. Otherwise the message must contain
    // it, and the names column is not looked at.
    QTest::addColumn<QString>("because");
    QTest::addColumn<bool>("windows");
    QTest::newRow("accents, mark, blank lines")
        << QByteArray("\xEF\xBB\xBFMaría José Núñez\r\n\r\n  Íñigo O'Donnell \nPérez Gómez, Lucía")
        << QStringList{QStringLiteral("María José Núñez"), QStringLiteral("Íñigo O'Donnell"),
                       QStringLiteral("Pérez Gómez, Lucía")}
        << QString() << false;
    // One name too many: the line named is the first that goes over, not the length of the list or
    // its first line.
    QByteArray hundredOne;
    for (int i = 1; i <= 101; ++i)
        hundredOne += "Alumno " + QByteArray::number(i) + '\n';
    QTest::newRow("101 names") << hundredOne << QStringList() << QStringLiteral("línea 101")
                               << false;
    // The good name before it puts the long one on the second line, which shows that lines are
    // counted from 1 and that one bad line refuses the whole list.
    QTest::newRow("61 characters") << QByteArray("Ana\n") + QByteArray(61, 'x') << QStringList()
                                   << QStringLiteral("línea 2") << false;
    // The literals are broken after \xED because a hex escape takes in every hex digit that
    // follows: "\xEDa" would be read as one number. A lone ED before an "a" is not valid UTF-8,
    // which is what makes this list Windows text.
    QTest::newRow("windows-1252") << QByteArray("Mar\xED"
                                                "a Jos\xE9"
                                                "\r\nI\xF1"
                                                "igo\r\n")
                                  << QStringList{QStringLiteral("María José"),
                                                 QStringLiteral("Iñigo")}
                                  << QString() << true;
    // The heading row makes no pupil, the given name is put before the surnames, and the course
    // column is dropped. The comma in the first row's "Pérez Gómez, Lucía", by contrast, splits
    // nothing. The literals are broken before "ez" and "a" for the same reason as above.
    QTest::newRow("a spreadsheet's ; export")
        << QByteArray("Apellidos;Nombre;Curso\nN\xC3\xBA\xC3\xB1"
                      "ez;Mar\xC3\xAD"
                      "a;4B\n")
        << QStringList{QStringLiteral("María Núñez")} << QString() << false;
    QTest::newRow("empty") << QByteArray() << QStringList() << QStringLiteral("ningún nombre")
                           << false;
    // The length is given because the bytes hold zeros: without it QByteArray would stop at the
    // first one and keep only 8 of the 16.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << QStringList()
                            << QStringLiteral("no es de texto") << false;
}

void tst_ClassCli::lists() {
    QFETCH(QByteArray, list);
    QFETCH(QStringList, names);
    QFETCH(QString, because);
    QFETCH(bool, windows);
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("clase.cuentas"));
    const QString key = dir.filePath(QStringLiteral("clave.pdf"));
    const CliRun run = CliRun::of(kCli, classArgs(write(dir, QStringLiteral("4B.txt"), list))
                                            << QStringLiteral("--salida") << output
                                            << QStringLiteral("--solucionario") << key);
    // Refused lists end here: there is no output to read back, and the checks below would fail on
    // it.
    if (!because.isEmpty()) {
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(because), qPrintable(run.err));
        QVERIFY2(run.err.startsWith(
                     QStringLiteral("cuentas-cli: «%1»: ")
                         .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("4B.txt"))))),
                 qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        // The list is the only entry left, so neither the sheets nor the key was begun, and no
        // temporary file stayed behind.
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("4B.txt")});
        return;
    }
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Compared whole, not searched: an ordinary list must leave standard error empty, and a
    // Windows one must add this line and nothing else.
    QCOMPARE(run.err,
             windows ? QStringLiteral("cuentas-cli: «%1»: lista leída como texto de "
                                      "Windows.\n")
                           .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("4B.txt"))))
                     : QString());
    const auto document = pages(output);
    QVERIFY(document);
    QCOMPARE(document->pages.size(), qsizetype(2 * names.size()));
    QStringList twice;
    for (const QString &name : names)
        twice << name << name;
    // Each pupil's sheets stand together and in the list's order; a class dealt out as Ana, Luis,
    // Ana, Luis would fail.
    QCOMPARE(pupilNames(*document), twice);
    CUENTAS_POSIX_ONLY("pdftotext cuenta las páginas del solucionario");
    QCOMPARE(PdfText::pageCount(key), int(2 * names.size()));
}

// The class's series and the list give the class again; another series, another class; and each
// pupil's series gives that pupil's sheets alone.
void tst_ClassCli::sameSeriesSameClass() {
    QTemporaryDir dir;
    const QString list = write(dir, QStringLiteral("lista.txt"), "Ana\nLuis\nEva\n");
    // A failed run gives no bytes. Two failures would compare as equal, which is why the first
    // result is checked for content before the second is compared with it.
    const auto made = [&](const QString &semilla, const QString &name) {
        const QString path = dir.filePath(name);
        const CliRun run = CliRun::of(kCli, classArgs(list, QStringLiteral("2-cifras-dificil"))
                                                << QStringLiteral("--semilla") << semilla
                                                << QStringLiteral("--salida") << path);
        return run.exitCode == 0 ? contents(path) : QByteArray();
    };
    const QByteArray first = made(QStringLiteral("48213"), QStringLiteral("a.cuentas"));
    QVERIFY(!first.isEmpty());
    // Byte for byte, under two file names: the page file may hold neither its own name nor the
    // time it was made.
    QCOMPARE(made(QStringLiteral("48213"), QStringLiteral("b.cuentas")), first);
    QVERIFY(made(QStringLiteral("48214"), QStringLiteral("c.cuentas")) != first);

    const Document whole = *PageFile::fromBytes(first, nullptr);
    const QString luis = dir.filePath(QStringLiteral("luis.cuentas"));
    // This run has no list, only a series. pupilSeries() is given the pupil's place counted from
    // 0, so 1 is Luis, the second name.
    QCOMPARE(CliRun::of(kCli, {QStringLiteral("--tipo"), QStringLiteral("2-cifras-dificil"),
                               QStringLiteral("--hojas"), QStringLiteral("2"),
                               QStringLiteral("--semilla"), QString::number(pupilSeries(48213, 1)),
                               QStringLiteral("--salida"), luis})
                 .exitCode,
             0);
    const auto alone = pages(luis);
    QVERIFY(alone);
    // With two sheets a pupil Ana has sheets 0 and 1, Luis 2 and 3, Eva 4 and 5; the range from 2
    // up to but not including 4 is Luis's.
    QCOMPARE(alone->series->sheets, std::vector<SheetProblems>(whole.series->sheets.begin() + 2,
                                                               whole.series->sheets.begin() + 4));
}

void tst_ClassCli::listFromStandardInput() {
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("clase.cuentas"));
    QProcess cli;
    cli.start(kCli, classArgs(QStringLiteral("-")) << QStringLiteral("--salida") << output);
    cli.write("Ana\n\nÍñigo\n");
    // Ends the input. The program reads the list up to its end, so with the channel left open it
    // would go on waiting and the test would run into the time limit below.
    cli.closeWriteChannel();
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(pupilNames(*pages(output)),
             (QStringList{QStringLiteral("Ana"), QStringLiteral("Ana"), QStringLiteral("Íñigo"),
                          QStringLiteral("Íñigo")}));
}

// A standard input closed before the program starts is said as such, not read.
void tst_ClassCli::listFromClosedInput() {
    CUENTAS_POSIX_ONLY("no se puede empezar un programa con la entrada estándar cerrada");
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("clase.cuentas"));
    RunSettings how;
    how.inputClosed = true;
    const CliRun run = CliRun::of(
        kCli, classArgs(QStringLiteral("-")) << QStringLiteral("--salida") << output, how);
    QCOMPARE(run.exitCode, 2);
    // The message must name the closed input. Taking it for an empty list would also be a refusal,
    // but would tell the user that there are no names.
    QCOMPARE(run.err, QStringLiteral("cuentas-cli: No se pudo leer la lista de la entrada "
                                     "estándar: la entrada estándar está cerrada.\n"));
    QVERIFY(!QFile::exists(output));
}

// Each pupil's two PDFs, named after the pupil and safe, with the pupil's sheets and key.
void tst_ClassCli::perPupil() {
    QTemporaryDir dir;
    const QString list =
        write(dir, QStringLiteral("lista.txt"),
              "María José Núñez\n.oculto\nAna/Luis\nCON\nana/luis\nMaría José Núñez\n");
    const QString folder = dir.filePath(QStringLiteral("4B"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("4B")));
    // A file of someone else's: the folder need not be empty, and this entry must still be there
    // afterwards.
    write(dir, QStringLiteral("4B/otro.txt"), "no es de la clase");
    const CliRun run = CliRun::of(
        kCli, classArgs(list) << QStringLiteral("--estilo") << QStringLiteral("sin-resta")
                              << QStringLiteral("--por-alumno") << folder);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // What each name becomes as a file name, in the list's order. The leading dot goes, so the
    // file is not hidden; the slash turns into an underscore; CON, a device name on Windows, gets
    // one added. "ana/luis" differs from "Ana/Luis" only in case, which many file systems do not
    // tell apart, so it is numbered like the repeated María José Núñez.
    const QStringList stems{
        QStringLiteral("María José Núñez"), QStringLiteral("oculto"),
        QStringLiteral("Ana_Luis"),         QStringLiteral("CON_"),
        QStringLiteral("ana_luis (2)"),     QStringLiteral("María José Núñez (2)")};
    // The names as they must be printed on the sheets: only file names are altered, never the
    // pupil's name on the paper.
    const QStringList names{QStringLiteral("María José Núñez"), QStringLiteral(".oculto"),
                            QStringLiteral("Ana/Luis"),         QStringLiteral("CON"),
                            QStringLiteral("ana/luis"),         QStringLiteral("María José Núñez")};
    QStringList expected{QStringLiteral("otro.txt")};
    for (const QString &stem : stems)
        expected << stem + QStringLiteral(".pdf") << stem + QStringLiteral(" - solucionario.pdf");
    // Both lists are sorted the same way here, since QDir's order by name need not be that of
    // QStringList::sort().
    expected.sort();
    QStringList got = entries(folder);
    got.sort();
    QCOMPARE(got, expected);

    CUENTAS_POSIX_ONLY("pdftotext lee los nombres de las páginas");
    for (qsizetype i = 0; i < stems.size(); ++i) {
        const QStringList sheets =
            pageTexts(QDir(folder).filePath(stems[i] + QStringLiteral(".pdf")));
        QCOMPARE(sheets.size(), 2);
        // The space after the name makes sure that it ends there: "Ana/Luis (2)" would pass
        // without being told apart only if the number came after that space.
        for (const QString &page : sheets)
            QVERIFY2(page.startsWith(QStringLiteral("Nombre: ") + names[i] + QStringLiteral(" ")),
                     qPrintable(page));
        const QStringList key =
            pageTexts(QDir(folder).filePath(stems[i] + QStringLiteral(" - solucionario.pdf")));
        QCOMPARE(key.size(), 2);
        QVERIFY2(key[1].startsWith(QStringLiteral("Solucionario · hoja 2 de 2 · ") + names[i]),
                 qPrintable(key[1]));
        QVERIFY(key[1].contains(QStringLiteral("sin resta")));
    }
}

// A pupil's sheets name the pages of the pupil's own key, which start at 1; the class's whole
// sheets of the same series name the class key's pages.
void tst_ClassCli::perPupilFootNamesItsOwnKey() {
    QTemporaryDir dir;
    const QStringList names{QStringLiteral("Ana"), QStringLiteral("Luis"), QStringLiteral("Eva")};
    const QString list = write(dir, QStringLiteral("lista.txt"), "Ana\nLuis\nEva\n");
    const QString folder = dir.filePath(QStringLiteral("4B"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("4B")));
    const QString whole = dir.filePath(QStringLiteral("clase.pdf"));
    const QStringList serie{QStringLiteral("--serie"), QStringLiteral("41518")};
    // The same list and series both ways, as PDFs per pupil and as one PDF for the class, so that
    // their feet can be compared sheet by sheet.
    for (const QStringList &target : {QStringList{QStringLiteral("--por-alumno"), folder},
                                      QStringList{QStringLiteral("--salida"), whole}}) {
        const CliRun run = CliRun::of(kCli, classArgs(list) + serie + target);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    }
    // Captures the sheet's number, the series and the page of the key. The $ ties the foot to the
    // end of the page's text, so it must be the last thing read there.
    const QRegularExpression foot(
        QStringLiteral("Hoja (\\d) de 2 · Serie (\\d+) · solucionario, pág\\. (\\d+)$"));
    CUENTAS_POSIX_ONLY("pdftotext lee el pie de las hojas");
    const QStringList classSheets = pageTexts(whole);
    QCOMPARE(classSheets.size(), 6);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QStringList sheets =
            pageTexts(QDir(folder).filePath(names[i] + QStringLiteral(".pdf")));
        const QStringList key =
            pageTexts(QDir(folder).filePath(names[i] + QStringLiteral(" - solucionario.pdf")));
        QCOMPARE(sheets.size(), 2);
        QCOMPARE(key.size(), 2);
        for (qsizetype k = 0; k < sheets.size(); ++k) {
            const QRegularExpressionMatch own = foot.match(sheets[k]);
            QVERIFY2(own.hasMatch(), qPrintable(sheets[k]));
            const int page = own.captured(3).toInt();
            QCOMPARE(page, k + 1);
            // The foot is followed as a reader would: the page it names is opened in the pupil's
            // own key, and must be headed by this sheet's number and this pupil's name.
            QVERIFY2(key[page - 1].startsWith(QStringLiteral("Solucionario · hoja %1 de 2 · %2")
                                                  .arg(own.captured(1), names[i])),
                     qPrintable(key[page - 1]));
            QVERIFY(key[page - 1].contains(QStringLiteral("Serie ") + own.captured(2)));
            // Luis is pupil 1, so his first sheet is entry 2 of the class's PDF. Its foot must
            // name page 3 of the class's key, where his own PDF names page 1.
            const QRegularExpressionMatch ofClass = foot.match(classSheets[2 * i + k]);
            QVERIFY2(ofClass.hasMatch(), qPrintable(classSheets[2 * i + k]));
            QCOMPARE(ofClass.captured(3).toInt(), int(2 * i + k + 1));
            // The series printed is the same in both PDFs; only the page of the key depends on how
            // the sheets were written.
            QCOMPARE(ofClass.captured(2), own.captured(2));
        }
    }
}

// Nothing is written into the folder when anything is wrong.
// A class of designed sheets with decimals: each pupil's sheets keep the choice and are drawn
// from the pupil's series, the page file keeps the decimals, and its key is the class's, the
// same as the one written with the sheets.
void tst_ClassCli::decimalClass() {
    QTemporaryDir dir;
    const QString list = write(dir, QStringLiteral("5A.txt"), "Ana\nLuis\n");
    const QString sheets = dir.filePath(QStringLiteral("5A.cuentas"));
    const QString key = dir.filePath(QStringLiteral("5A-clave.pdf"));
    // Shared by the class's run and Luis's run below, so that the two differ only in the list and
    // the series.
    const QStringList choice{QStringLiteral("--tipo"),
                             QStringLiteral("a-medida"),
                             QStringLiteral("--cifras-divisor"),
                             QStringLiteral("1"),
                             QStringLiteral("--cifras-dividendo"),
                             QStringLiteral("2"),
                             QStringLiteral("--decimales-dividendo"),
                             QStringLiteral("1"),
                             QStringLiteral("--decimales-divisor"),
                             QStringLiteral("1"),
                             QStringLiteral("--decimales-cociente"),
                             QStringLiteral("2"),
                             QStringLiteral("--hojas"),
                             QStringLiteral("2")};
    const CliRun run = CliRun::of(
        kCli, choice + QStringList{QStringLiteral("--alumnos"), list, QStringLiteral("--semilla"),
                                   QStringLiteral("48213"), QStringLiteral("--salida"), sheets,
                                   QStringLiteral("--solucionario"), key});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const auto document = pages(sheets);
    QVERIFY(document);
    QCOMPARE(pupilNames(*document), (QStringList{QStringLiteral("Ana"), QStringLiteral("Ana"),
                                                 QStringLiteral("Luis"), QStringLiteral("Luis")}));
    // The choices are optional in the request: they must have been kept in the page file before
    // the lines below may read them.
    QVERIFY(document->series->request.choices);
    QCOMPARE(document->series->request.choices->decimales_cociente, 2);
    for (const SheetProblems &sheet : document->series->sheets) {
        for (const std::vector<Problem> &row : sheet.rows) {
            for (const Problem &problem : row) {
                QCOMPARE(int(problem.decimales_dividendo), 1);
                // The divisions are held against the choices as read back from the file, so this
                // fails both when a choice is lost and when a division is drawn outside it.
                QVERIFY(obeys(*document->series->request.choices, problem));
            }
        }
    }
    // Luis's series alone gives his sheets.
    const QString luis = dir.filePath(QStringLiteral("luis.cuentas"));
    QCOMPARE(CliRun::of(kCli, choice + QStringList{QStringLiteral("--semilla"),
                                                   QString::number(pupilSeries(48213, 1)),
                                                   QStringLiteral("--salida"), luis})
                 .exitCode,
             0);
    // Two pupils with two sheets each: everything from sheet 2 to the end is Luis's.
    QCOMPARE(pages(luis)->series->sheets,
             std::vector<SheetProblems>(document->series->sheets.begin() + 2,
                                        document->series->sheets.end()));
    // The key made again from the page file is the same.
    const QString again = dir.filePath(QStringLiteral("otra-clave.pdf"));
    const CliRun fromFile = CliRun::of(
        kCli, {QStringLiteral("--entrada"), sheets, QStringLiteral("--solucionario"), again});
    QVERIFY2(fromFile.exitCode == 0, qPrintable(fromFile.err));
    // The words are compared rather than the bytes, since a PDF can carry the time at which it was
    // made.
    QCOMPARE(pageTexts(again), pageTexts(key));
    QVERIFY(pageTexts(key).front().contains(QStringLiteral("Ana")));
    QVERIFY(pageTexts(key).front().contains(QStringLiteral("Prueba:")));
}

void tst_ClassCli::perPupilRefused_data() {
    // The rows rely on what perPupilRefused() puts into 4B: Ana.pdf is a folder, Eva.pdf a link to
    // a file, and "Luis - solucionario.pdf" a link to nothing. A %1 in the expected text is
    // replaced there by the temporary folder's path.
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("because");
    QTest::newRow("no folder") << QByteArray("Ana\n") << QStringLiteral("missing")
                               << QStringLiteral("no existe");
    QTest::newRow("a file, not a folder") << QByteArray("Ana\n") << QStringLiteral("lista.txt")
                                          << QStringLiteral("no es una carpeta");
    // Zoe comes first and nothing stands in her way. Her files must be missing all the same, which
    // shows that every pupil's targets are looked at before the first is written.
    QTest::newRow("a target that is a folder")
        << QByteArray("Zoe\nAna\n") << QStringLiteral("4B") << QStringLiteral("es una carpeta");
    QTest::newRow("a link under a pupil's name")
        << QByteArray("Zoe\nEva\n") << QStringLiteral("4B")
        << QStringLiteral("No se escribe «%1/4B/Eva.pdf»: es un enlace");
    // A link to nothing counts as not existing when QFile::exists() is asked, so the program has
    // to look for the link itself. This one lies under the key, not the sheets, so both of a
    // pupil's files must be checked.
    QTest::newRow("a dangling link under a pupil's key")
        << QByteArray("Luis\n") << QStringLiteral("4B")
        << QStringLiteral("«%1/4B/Luis - solucionario.pdf»: es un enlace");
    // With its dots taken away this name leaves nothing to call a file.
    QTest::newRow("a name of nothing but dots")
        << QByteArray("Ana\n...\n") << QStringLiteral("4B") << QStringLiteral("línea 2");
    QTest::newRow("a bad list") << QByteArray("Ana\nLu\x07is\n") << QStringLiteral("4B")
                                << QStringLiteral("línea 2");
    QTest::newRow("a pupil's file over the list")
        << QByteArray("lista\n") << QStringLiteral(".") << QStringLiteral("lista.pdf");
}

void tst_ClassCli::perPupilRefused() {
    QFETCH(QByteArray, list);
    QFETCH(QString, folder);
    QFETCH(QString, because);
    QTemporaryDir dir;
    // In the last row the list is named as its one pupil's sheets would be.
    const bool overList = folder == QLatin1String(".");
    const QString listFile =
        write(dir, overList ? QStringLiteral("lista.pdf") : QStringLiteral("lista.txt"), list);
    // Makes 4B and, inside it, a folder with the name that Ana's sheets would have.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("4B/Ana.pdf")));
    // Links out of the folder, to a file and to none.
    const QString outside = write(dir, QStringLiteral("fuera.pdf"), "fuera");
    // The target is relative to the folder that holds the link, so from 4B it leads to fuera.pdf
    // one level up.
    QVERIFY(
        QFile::link(QStringLiteral("../fuera.pdf"), dir.filePath(QStringLiteral("4B/Eva.pdf"))));
    QVERIFY(QFile::link(QStringLiteral("../nada.pdf"),
                        dir.filePath(QStringLiteral("4B/Luis - solucionario.pdf"))));
    // Only the rows with a link name a full path; QString::arg() warns when there is no place
    // marker to fill.
    if (because.contains(QLatin1String("%1")))
        because = because.arg(dir.path());
    // Taken once the folders, files and links are all in place, so that any difference afterwards
    // comes from the program.
    const QStringList around = entries(dir.path());
    const QStringList before = entries(dir.filePath(QStringLiteral("4B")));
    const CliRun run = CliRun::of(kCli, classArgs(listFile) << QStringLiteral("--por-alumno")
                                                            << dir.filePath(folder));
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(because), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QCOMPARE(entries(dir.filePath(QStringLiteral("4B"))), before);
    QCOMPARE(entries(dir.path()), around);
    // Matters most in the last row, where the pupil's sheets would have gone over the list itself.
    QCOMPARE(contents(listFile), list);
    // A write through Eva's link would change this file without changing any folder's entries.
    QCOMPARE(contents(outside), QByteArray("fuera"));
}

// The week's class: the level and the date on every pupil's line, and the marking sheet beside
// the sheets, a row a pupil.
void tst_ClassCli::levelDateAndMarkingSheet() {
    QTemporaryDir dir;
    const QString list = write(dir, QStringLiteral("4B.txt"), "Ana\nLucía Pérez\n");
    const QString sheets = dir.filePath(QStringLiteral("4B.pdf"));
    const QString marking = dir.filePath(QStringLiteral("4B-correccion.pdf"));
    const CliRun run =
        CliRun::of(kCli, classArgs(list) << QStringLiteral("--nivel") << QStringLiteral("4º B")
                                         << QStringLiteral("--fecha") << QStringLiteral("8/3/2027")
                                         << QStringLiteral("--serie") << QStringLiteral("41518")
                                         << QStringLiteral("--salida") << sheets
                                         << QStringLiteral("--correccion") << marking);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QStringList texts = pageTexts(sheets);
    QCOMPARE(texts.size(), 4);
    for (const QString &text : texts) {
        // The date is given as 8/3/2027 and printed with the day first and two digits each for day
        // and month.
        QVERIFY2(text.contains(QStringLiteral("Nivel: 4º B Fecha: 08/03/2027")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Serie ")));
    }
    // The pages are joined so that the checks do not depend on which page of the marking sheet a
    // pupil's row falls on.
    const QString table = pageTexts(marking).join(u' ');
    QVERIFY2(table.startsWith(QStringLiteral("Hoja de corrección")), qPrintable(table));
    QVERIFY(table.contains(QStringLiteral("Ana hoja 1")));
    QVERIFY(table.contains(QStringLiteral("Lucía Pérez hoja 1")));

    // No marking sheet for sheets of no class: nothing written.
    const QString plain = dir.filePath(QStringLiteral("sola.cuentas"));
    // Made without a list, so the page file has no class for a marking sheet to be about.
    QCOMPARE(CliRun::of(kCli, {QStringLiteral("--tipo"), QStringLiteral("1-cifra"),
                               QStringLiteral("--hojas"), QStringLiteral("1"),
                               QStringLiteral("--salida"), plain})
                 .exitCode,
             0);
    const QString alone = dir.filePath(QStringLiteral("sola.pdf"));
    const CliRun refused = CliRun::of(
        kCli, {QStringLiteral("--entrada"), plain, QStringLiteral("--correccion"), alone});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.err.contains(QStringLiteral("La hoja de corrección es de una clase")),
             qPrintable(refused.err));
    QVERIFY(!QFile::exists(alone));
}

// Fewer divisions than the sheets hold: said, and the sheets written all the same.
void tst_ClassCli::fewDivisionsSaid() {
    QTemporaryDir dir;
    const QString sheets = dir.filePath(QStringLiteral("70.pdf"));
    // The options leave five divisions: the quotient must contain a zero and the dividend have two
    // digits, so 3 gives 30, 60 and 90, 6 gives 60, and 9 gives 90. The next one for 6, 6 × 20 =
    // 120, already has three digits.
    const CliRun run = CliRun::of(
        kCli, {QStringLiteral("--tipo"), QStringLiteral("a-medida"), QStringLiteral("--divisores"),
               QStringLiteral("3, 6, 9"), QStringLiteral("--cifras-dividendo"), QStringLiteral("2"),
               QStringLiteral("--restos"), QStringLiteral("exactas"),
               QStringLiteral("--ceros-en-cociente"), QStringLiteral("--hojas"),
               QStringLiteral("1"), QStringLiteral("--salida"), sheets});
    // The line on standard error is a notice here, not a refusal, so the exit code stays 0.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QStringLiteral("cuentas-cli: Con estas opciones solo salen 5 divisiones "
                                     "distintas: se repetirán.\n"));
    QCOMPARE(PdfText::pageCount(sheets), 1);
}

// The guiless main starts a QCoreApplication, so no display is needed. The .moc file is included
// after it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// unit.
QTEST_GUILESS_MAIN(tst_ClassCli)
#include "tst_classcli.moc"
