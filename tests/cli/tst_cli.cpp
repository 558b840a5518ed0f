/*
 * Runs the command-line program, and in a few tests the windowed one, as separate processes and
 * judges them by exit status, output, error text and the files they leave. For PDF sheets,
 * pdftotext gives the words with their positions, readWords turns them into pages, readSheet sorts
 * each page into header, problems, solutions and foot, and the tests compare those with the bounds
 * in kinds() and with solutionsOf. initTestCase must run first, because it builds the folder of
 * awkward files that later tests use. Refusals are expected to exit with 2, print one line and
 * write nothing.
 */
#include "report/io/SystemFiles.h"
#include "tests/support/CliRun.h"
#include "tests/support/PosixOnly.h"
#include "tests/support/TestFiles.h"
#include "texts/Version.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

using cuentas::CliRun;
using Result = CliRun;
using As = CliRun::As;
namespace sys = cuentas::sys;

// Settings shared by the runs that go through CliRun. A test that needs something more, such as a
// platform name, takes this value and changes it before the run. runCliWithBytes does not use it
// and edits the child's environment itself.
cuentas::RunSettings withoutDisplay(As as) {
    cuentas::RunSettings how;
    how.as = as;
    how.withoutDisplay = true;
    return how;
}

// Runs one of the programs as a user without a display would.
Result runProgram(const QString &program, const QStringList &arguments, As as = As::Self) {
    return CliRun::of(program, arguments, withoutDisplay(as));
}

// The arguments are text, so this cannot pass a file name that is not valid UTF-8; runCliWithBytes
// is for those.
Result runCli(const QStringList &arguments, As as = As::Self) {
    return CliRun::cli(arguments, withoutDisplay(as));
}
// Runs cuentas-cli with arguments that are bytes, not text: QProcess would send them as UTF-8,
// so a shell turns octal escapes back into the bytes.
Result runCliWithBytes(const QList<QByteArray> &arguments) {
    // In "sh -c script a b c", a becomes $0 and the rest $1, $2 and so on, so "$0" is the program.
    // With exec the program replaces the shell, and the exit status and output are its own.
    QString script = QStringLiteral("exec \"$0\"");
    // The empty second word keeps the place of the script, which is complete only when the loop
    // has added one parameter for each argument.
    QStringList words{QStringLiteral("-c"), QString(), QStringLiteral(CUENTAS_CLI)};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // The inner quotes keep an argument with spaces whole, and the braces let the number go
        // past 9: "$10" would be read as $1 followed by a 0. Command substitution drops trailing
        // newlines, and no argument can hold a zero byte, so neither can be sent this way.
        script += QStringLiteral(" \"$(printf '%b' \"${%1}\")\"").arg(i + 1);
        QString escaped;
        // Each byte becomes \0 and three octal digits, the form that printf's %b understands: 0xF3
        // is 243, or 363 in octal, so it is sent as \0363. The cast to uchar comes first because
        // char may be signed, and 0xF3 would then widen to a huge number.
        for (const char byte : arguments[i])
            escaped += QStringLiteral("\\0%1").arg(uint(uchar(byte)), 3, 8, QLatin1Char('0'));
        words << escaped;
    }
    // Now that each argument has its parameter, the script takes the place kept for it.
    words[1] = script;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A platform set in the tester's session, or by a test runner, would otherwise reach the
    // program and hide a need for a display.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("/bin/sh"), words);
    return CliRun::finished(process);
}

// The bytes of a file whose name is bytes.
QByteArray readBytes(const QByteArray &path) {
    // A file that cannot be opened and an empty file both give an empty result, so a caller that
    // must tell them apart checks the content as well, as namesThatAreNotUtf8 does with the first
    // bytes.
    QByteArray bytes;
    // The path goes to the system as it is. In a QString the invalid bytes would already have been
    // replaced, and another name would be opened.
    const int fd = sys::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return bytes;
    char buffer[65536];
    // read may return less than the buffer holds, so the loop goes on until it gives 0 at the end
    // of the file or a negative value on an error.
    for (std::ptrdiff_t n; (n = sys::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    sys::close(fd);
    return bytes;
}

// The names in a folder, as bytes.
QList<QByteArray> namesIn(const QByteArray &folder) {
    QList<QByteArray> names;
    // A folder that cannot be opened gives an empty list, the same as an empty folder.
    if (sys::Dir *dir = sys::opendir(folder.constData())) {
        while (const sys::Entry *entry = sys::readdir(dir)) {
            // QByteArray copies the name, which is needed because the entry belongs to the open
            // folder and may be overwritten by the next readdir.
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        sys::closedir(dir);
    }
    // readdir gives names in no fixed order; sorted by bytes, they can be compared with a list
    // written in the test.
    std::sort(names.begin(), names.end());
    return names;
}

// A word of a PDF page as pdftotext finds it, in tenths of a millimetre from the top-left corner.
struct Word {
    QRectF box;
    QString text;
};
using PageWords = QList<Word>;

// Gives one list of words per page, in page order. If pdftotext fails or prints nothing, the
// result has no pages, and the page counts that the tests check show it.
QList<PageWords> readWords(const QString &pdf) {
    QProcess process;
    // With -raw the words come in the order in which the PDF draws them, not in reading order, so
    // readSheet sorts them by position. The last "-" sends the result to standard output.
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-raw"), QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    QXmlStreamReader xml(process.readAllStandardOutput());
    QList<PageWords> pages;
    // PDF positions are in points, 72 to the inch, and an inch is 254 tenths of a millimetre: a
    // word at 72 points lies at 254.
    const double tenthsPerPoint = 254.0 / 72.0;
    // The reader also reports the end after an XML error, so broken output stops the loop instead
    // of repeating it for ever.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            // The page is added when its element opens, so a page without words still counts and
            // the words that follow go to the last page of the list.
            pages.append(PageWords());
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            // The attributes are taken before readElementText, which moves the reader on to the
            // end of the element.
            const auto a = xml.attributes();
            const QPointF topLeft(a.value(QLatin1String("xMin")).toDouble(),
                                  a.value(QLatin1String("yMin")).toDouble());
            const QPointF bottomRight(a.value(QLatin1String("xMax")).toDouble(),
                                      a.value(QLatin1String("yMax")).toDouble());
            pages.last().append({QRectF(topLeft * tenthsPerPoint, bottomRight * tenthsPerPoint),
                                 xml.readElementText()});
        }
    }
    return pages;
}

// One division as printed. readSheet puts -1 in both fields when a number has no partner.
struct Problem {
    qint64 dividendo = 0;
    qint64 divisor = 0;
};

// One sheet read back from its words: the header, the problems of each row, the solutions line.
struct Sheet {
    QStringList header;
    // Where the last word of the expected header stands; sheets() checks its right edge against
    // the margin.
    QRectF autor;
    // One list per band of the page, from the top, with the problems from left to right; a blank
    // row is an empty list.
    QList<QList<Problem>> rows;
    QList<int> memoRows; // rows that carry words of a solutions line
    QStringList solutions;
    QStringList foot; // the line that names the sheet's key page, under the last row
};

// Sorts the words of a page by height alone. The caller gives the number of rows and the height of
// a band, which depend on the kind of sheet: five bands of 508 for three columns, four of 582 for
// two. A band that does not fit the sheet would put numbers in the wrong row.
Sheet readSheet(const PageWords &words, int rowCount, double band) {
    Sheet sheet;
    sheet.rows.resize(rowCount);
    // The numbers of each row are gathered first and paired later, because the words do not come
    // in left-to-right order.
    QList<QList<Word>> numbers(rowCount);
    QList<Word> memo;
    for (const Word &word : words) {
        const double y = word.box.top();
        // The limits are in tenths of a millimetre: above 25.6 mm is the header, below 281 mm the
        // foot, and the bands lie between them.
        if (y > 2810) {
            sheet.foot << word.text;
            continue;
        }
        if (y < 256) {
            sheet.header << word.text;
            if (word.text == QLatin1String("velarmo"))
                sheet.autor = word.box;
            continue;
        }
        // With bands of 508, a word at 800 gives 544 / 508, so row 1. The upper bound matters
        // under the last band: five bands end at 2796 and the foot begins after 2810, so a word at
        // 2800 would get index 5, past the end of the list, and is held at 4.
        const int k = qBound(0, int((y - 256) / band), rowCount - 1);
        // The first 20 mm of a band hold the numbers of the problems and the rest can hold a
        // solutions line. In row 1 of a 508 band, which starts at 764, a word at 800 is a number
        // and one at 1000 belongs to the solutions.
        if (y - 256 - k * band < 200) {
            numbers[k].append(word);
        } else {
            memo.append(word);
            // Each row is noted once, however many words of the line it carries, so the tests can
            // compare with a list of one row.
            if (!sheet.memoRows.contains(k))
                sheet.memoRows.append(k);
        }
    }
    for (int k = 0; k < rowCount; ++k) {
        std::sort(numbers[k].begin(), numbers[k].end(),
                  [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
        // From left to right the numbers alternate between dividend and divisor: 84 4 63 9 becomes
        // 84 / 4 and 63 / 9.
        for (int i = 0; i + 1 < numbers[k].size(); i += 2)
            sheet.rows[k].append(
                {numbers[k][i].text.toLongLong(), numbers[k][i + 1].text.toLongLong()});
        // A number left over means that a word was lost or split. The entry of -1 keeps it
        // visible, and checkProblem refuses it because a divisor of -1 is below the lowest bound
        // of every kind.
        if (numbers[k].size() % 2)
            sheet.rows[k].append({-1, -1});
    }
    // Line by line, then left to right.
    std::sort(memo.begin(), memo.end(), [](const Word &a, const Word &b) {
        // Two words whose tops differ by a millimetre or less count as being on the same line and
        // are ordered by their left edge.
        if (qAbs(a.box.top() - b.box.top()) > 10)
            return a.box.top() < b.box.top();
        return a.box.left() < b.box.left();
    });
    for (const Word &word : memo)
        sheet.solutions << word.text;
    return sheet;
}

// The solutions line the shown problems call for: "~" before each row, then "q(r)" per problem.
QStringList solutionsOf(const QList<QList<Problem>> &rows) {
    // For a row with 17 / 5 and 45 / 9 the items are "~", "3(2)" and "5(0)". A row without
    // problems adds nothing, not even its "~". No divisor may be 0 here, which is why sheets()
    // checks the problems before it calls this.
    QStringList items;
    for (const auto &row : rows) {
        if (row.isEmpty())
            continue;
        items << QStringLiteral("~");
        for (const Problem &p : row)
            items << QStringLiteral("%1(%2)")
                         .arg(p.dividendo / p.divisor)
                         .arg(p.dividendo % p.divisor);
    }
    return items;
}

// Whether the problems of a column leave no remainder: in no row, in every row, or only in the
// cells that exactByPlace names.
enum class Exact { Never, Always, ByPlace };

// Both ends of each range are allowed. checkProblem reads the dividend range for a free problem
// and the quotient range for an exact one, so a column that is always exact, or never, has zeros
// in the range that is not read.
struct ColumnBounds {
    qint64 divisorMin, divisorMax;
    qint64 dividendoMin, dividendoMax; // of a free problem
    qint64 cocienteMin, cocienteMax;   // of an exact problem
    Exact exact;
};

// The id is the value given to --tipo, and also names the test row and the PDF. The number of
// columns decides how sheets() divides the page.
struct KindBounds {
    const char *id;
    QList<ColumnBounds> columns;
};

// What each worksheet kind may show, column by column.
const QList<KindBounds> &kinds() {
    // The order of the entries matters: helpAndList expects --listar to name the kinds in this
    // same order. The table is built once and lives until the program ends, so references into it
    // stay valid.
    static const QList<KindBounds> table{
        {"inicio-1",
         {{1, 9, 0, 0, 1, 9, Exact::Always},
          {1, 9, 0, 0, 1, 9, Exact::Always},
          {1, 9, 0, 0, 1, 9, Exact::Always}}},
        {"1-cifra",
         {{1, 9, 10, 99, 0, 0, Exact::Never},
          {1, 9, 0, 0, 1, 9, Exact::Always},
          {1, 9, 10, 999, 0, 0, Exact::Never}}},
        {"1-cifra-dificil",
         {{1, 9, 100, 9999, 0, 0, Exact::Never},
          {1, 9, 0, 0, 10, 998, Exact::Always},
          {1, 9, 100, 99999, 0, 0, Exact::Never}}},
        {"inicio-2",
         {{10, 50, 0, 0, 1, 8, Exact::Always},
          {10, 50, 0, 0, 1, 8, Exact::Always},
          {10, 50, 0, 0, 1, 8, Exact::Always}}},
        {"2-cifras",
         {{10, 99, 300, 999, 0, 0, Exact::Never},
          {10, 99, 0, 0, 1, 8, Exact::Always},
          {10, 99, 300, 9999, 0, 0, Exact::Never}}},
        {"2-cifras-dificil",
         {{10, 99, 3000, 9999, 0, 0, Exact::Never},
          {10, 99, 0, 0, 10, 998, Exact::Always},
          {10, 99, 3000, 999999, 0, 0, Exact::Never}}},
        {"3-cifras",
         {{100, 999, 10000, 99999, 100, 998, Exact::ByPlace},
          {100, 999, 10000, 999999, 100, 998, Exact::ByPlace}}},
        {"mas-3-cifras",
         {{1000, 9999, 10000, 999999, 1000, 9998, Exact::ByPlace},
          {1000, 99999, 10000, 9999999, 1000, 9998, Exact::ByPlace}}},
    };
    return table;
}

// On the two-column sheet: row 2 column 2 and row 4 column 1 on a run's first sheet, row 2
// column 1 and row 3 column 2 on the others (from 0 here).
bool exactByPlace(int sheet, int row, int column) {
    // Two of the eight cells of a sheet are exact in either case. The sheet number is the page's
    // place in its run, so it must be counted from 0 and not taken from the printed "Hoja 1".
    if (sheet == 0)
        return (row == 1 && column == 1) || (row == 3 && column == 0);
    return (row == 1 && column == 0) || (row == 2 && column == 1);
}

// Gives an empty string for a good problem, or the reason why it is bad.
QString checkProblem(const Problem &p, const ColumnBounds &bounds, bool exact) {
    // This comes first because the divisions below need a divisor other than 0, and the lowest
    // bound in the table is 1.
    if (p.divisor < bounds.divisorMin || p.divisor > bounds.divisorMax)
        return QStringLiteral("divisor %1 out of bounds").arg(p.divisor);
    if (exact) {
        // In the second column of 2-cifras the quotient goes from 1 to 8: 96 / 12 passes with 8,
        // while 108 / 12 is refused with 9 although it leaves no remainder.
        const qint64 q = p.dividendo / p.divisor;
        if (p.dividendo % p.divisor != 0 || q < bounds.cocienteMin || q > bounds.cocienteMax)
            return QStringLiteral("%1 / %2 is not an exact problem of the kind")
                .arg(p.dividendo)
                .arg(p.divisor);
    } else if (p.dividendo < std::max(bounds.dividendoMin, p.divisor) ||
               p.dividendo > bounds.dividendoMax) {
        return QStringLiteral("dividend %1 out of bounds").arg(p.dividendo);
    }
    // A free problem may happen to be exact and still passes. Its dividend must reach the divisor,
    // so that the quotient is at least 1: in the second column of mas-3-cifras a divisor of 45000
    // needs a dividend of 45000 or more, not just 10000.
    return QString();
}

// A label and its dots have no space between them, so pdftotext gives each as a single word.
// sheets() compares them whole, and a change in the number of dots makes it fail.
const QString kPupilLine[] = {
    QStringLiteral("Nombre:") + QString(74, QLatin1Char('.')),
    QStringLiteral("Nivel:") + QString(21, QLatin1Char('.')),
    QStringLiteral("Fecha:") + QString(38, QLatin1Char('.')),
};

} // namespace

// Qt Test calls the private slots in the order of their declaration, with initTestCase before and
// cleanupTestCase after them. A slot ending in _data fills the table for the slot of the same
// name, which then runs once per row. Most output files go to m_dir, which the tests share, so
// each test uses file names of its own.
class tst_Cli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sheets_data();
    void sheets();
    void withoutSolutions();
    void shortPrintZone();
    void sameSeedSamePages();
    void sameSeedSameBytes_data();
    void sameSeedSameBytes();
    void badArguments_data();
    void badArguments();
    void helpAndList();
    void versions_data();
    void versions();
    void fileProblems_data();
    void fileProblems();
    void anyPlatform_data();
    void anyPlatform();
    void windowsWithoutDisplay_data();
    void windowsWithoutDisplay();
    void unseenCharactersRefused_data();
    void unseenCharactersRefused();
    void namesThatAreNotUtf8_data();
    void namesThatAreNotUtf8();

private:
    // Only builds the path; nothing is created, so the tests can also use it for files that must
    // not appear.
    QString output(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
    QTemporaryDir m_files; // open to every user: what fileProblems reads and writes
};

void tst_Cli::initTestCase() {
    CUENTAS_POSIX_ONLY("pdftotext, /bin/sh, FIFO y modos de archivo; la salida del programa de "
                       "Windows se compara en Linux (scripts/windows-test)");
#ifndef Q_OS_WIN
    QVERIFY(m_dir.isValid());
    QVERIFY(m_files.isValid());
    // A page file, the same unreadable, one in a folder that cannot be searched, a folder that
    // cannot be written, a FIFO.
    const QString pages = m_files.filePath(QStringLiteral("hoja.cuentas"));
    // The page file comes from the program itself, so if it cannot make a plain sheet the fixture
    // fails here and no test runs.
    QCOMPARE(
        runCli({QStringLiteral("--tipo"), QStringLiteral("inicio-1"), QStringLiteral("--hojas"),
                QStringLiteral("1"), QStringLiteral("--salida"), pages})
            .exitCode,
        0);
    QDir files(m_files.path());
    QVERIFY(QFile::copy(pages, files.filePath(QStringLiteral("ilegible.cuentas"))));
    // The closed folder gets its file before the modes are set below; with mode 0 an ordinary user
    // could no longer copy into it.
    QVERIFY(files.mkdir(QStringLiteral("cerrada")) && files.mkdir(QStringLiteral("solo-lectura")));
    QVERIFY(QFile::copy(pages, files.filePath(QStringLiteral("cerrada/hoja.cuentas"))));
    // Gives true when the mode was set, so that the calls can be joined with && and the first
    // failure ends the test.
    auto mode = [&](const char *name, mode_t bits) {
        return chmod(QFile::encodeName(files.filePath(QLatin1String(name))).constData(), bits) == 0;
    };
    // QTemporaryDir makes a folder that only its owner can enter, so the folder itself is opened
    // first; otherwise another user would be refused there and not at the file under test. Mode
    // 0555 lets a user list and enter the folder but not write in it.
    QVERIFY(mode(".", 0755) && mode("hoja.cuentas", 0644) && mode("ilegible.cuentas", 0) &&
            mode("cerrada", 0) && mode("solo-lectura", 0555));
    QCOMPARE(
        mkfifo(QFile::encodeName(files.filePath(QStringLiteral("tuberia.cuentas"))).constData(),
               0644),
        0);
    // A skip here skips all the tests, not only those that read a PDF.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils is not installed");
#endif
}

// Only the closed folder needs this: it holds a file, and a folder with mode 0 cannot be listed or
// emptied by its owner. The read-only one stays empty when the tests pass, and an empty folder can
// be removed with rights on its parent alone.
void tst_Cli::cleanupTestCase() {
    CUENTAS_POSIX_ONLY("modos de archivo");
#ifndef Q_OS_WIN
    // Open again what was closed, so that the folder can be removed by any user.
    chmod(QFile::encodeName(m_files.filePath(QStringLiteral("cerrada"))).constData(), 0755);
#endif
}

void tst_Cli::sheets_data() {
    // The column carries an index into kinds(), so the row needs no copy of the bounds.
    QTest::addColumn<int>("kind");
    for (int i = 0; i < kinds().size(); ++i)
        QTest::newRow(kinds()[i].id) << i;
}

void tst_Cli::sheets() {
    QFETCH(int, kind);
    const KindBounds &bounds = kinds()[kind];
    const int columns = int(bounds.columns.size());
    const int rowCount = columns == 3 ? 5 : 4;
    const double band = columns == 3 ? 508 : 582;

    const QString pdf = output(QStringLiteral("%1.pdf").arg(QLatin1String(bounds.id)));
    // Asks for 99 sheets, the most the program accepts, to see many draws in one run. The fixed
    // seed makes a failure repeatable, and it is also the number expected in the foot.
    const Result result =
        runCli({QStringLiteral("--tipo"), QLatin1String(bounds.id), QStringLiteral("--hojas"),
                QStringLiteral("99"), QStringLiteral("--semilla"), QStringLiteral("7"),
                QStringLiteral("--salida"), pdf});
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    // Lines that others write to standard error are allowed; a line with the program's own name is
    // not.
    QVERIFY(result.err.isEmpty() || !result.err.contains(QLatin1String("cuentas-cli")));

    const QList<PageWords> pages = readWords(pdf);
    QCOMPARE(pages.size(), 99);
    for (int p = 0; p < pages.size(); ++p) {
        const Sheet sheet = readSheet(pages[p], rowCount, band);
        const QString where = QStringLiteral("page %1").arg(p + 1);
        QCOMPARE(sheet.header, (QStringList{kPupilLine[0], kPupilLine[1], kPupilLine[2],
                                            QStringLiteral("velarmo")}));
        // The right edge must lie within 0.3 mm of 185.95 mm.
        QVERIFY2(qAbs(sheet.autor.right() - 1859.5) < 3, qPrintable(where));

        for (int k = 0; k < rowCount; ++k) {
            // Must come before the loop below, which takes one problem per column from the row
            // without checking its size.
            QVERIFY2(sheet.rows[k].size() == columns, qPrintable(where));
            for (int c = 0; c < columns; ++c) {
                const ColumnBounds &column = bounds.columns[c];
                const bool exact = column.exact == Exact::Always ||
                                   (column.exact == Exact::ByPlace && exactByPlace(p, k, c));
                const QString fault = checkProblem(sheet.rows[k][c], column, exact);
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1 row %2 column %3: %4")
                                                         .arg(where)
                                                         .arg(k + 1)
                                                         .arg(c + 1)
                                                         .arg(fault)));
            }
        }
        // The solutions line may stand only in the last band, so a word that slips low in any
        // other row is noticed here too.
        QCOMPARE(sheet.memoRows, QList<int>{rowCount - 1});
        // The expected line is worked out from the problems read on the same page, so the test
        // needs no stored answers. checkProblem has already refused any divisor of 0.
        QCOMPARE(sheet.solutions, solutionsOf(sheet.rows));
        QCOMPARE(sheet.foot.join(QLatin1Char(' ')),
                 QStringLiteral("Hoja %1 de 99 \u00B7 Serie 7").arg(p + 1));
    }
}

void tst_Cli::withoutSolutions() {
    const QString pdf = output(QStringLiteral("sin.pdf"));
    // No seed is given, so the test checks only what must hold for any draw: no words where a
    // solutions line could stand, and three problems in each row.
    const Result result = runCli(
        {QStringLiteral("--tipo"), QStringLiteral("2-cifras"), QStringLiteral("--hojas"),
         QStringLiteral("4"), QStringLiteral("--sin-soluciones"), QStringLiteral("--salida"), pdf});
    QCOMPARE(result.exitCode, 0);
    const QList<PageWords> pages = readWords(pdf);
    QCOMPARE(pages.size(), 4);
    for (const PageWords &words : pages) {
        const Sheet sheet = readSheet(words, 5, 508);
        QVERIFY(sheet.memoRows.isEmpty());
        for (const auto &row : sheet.rows)
            QCOMPARE(row.size(), 3);
    }
}

void tst_Cli::shortPrintZone() {
    // 250 mm leave room for four rows of problems; the fifth is blank and carries the line.
    const QString pdf = output(QStringLiteral("corta.pdf"));
    const Result result = runCli(
        {QStringLiteral("--tipo"), QStringLiteral("1-cifra-dificil"), QStringLiteral("--hojas"),
         QStringLiteral("3"), QStringLiteral("--largo"), QStringLiteral("250"),
         QStringLiteral("--semilla"), QStringLiteral("11"), QStringLiteral("--salida"), pdf});
    QCOMPARE(result.exitCode, 0);
    const QList<PageWords> pages = readWords(pdf);
    QCOMPARE(pages.size(), 3);
    for (const PageWords &words : pages) {
        const Sheet sheet = readSheet(words, 5, 508);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(sheet.rows[k].size(), 3);
        // The last band has no numbers, yet it must be the one that holds the solutions line.
        QVERIFY(sheet.rows[4].isEmpty());
        QCOMPARE(sheet.memoRows, QList<int>{4});
        QCOMPARE(sheet.solutions, solutionsOf(sheet.rows));
        // Four rows give four "~" and twelve answers, 16 items; the blank row adds none.
        QCOMPARE(sheet.solutions.size(), 4 + 12);
    }
}

void tst_Cli::sameSeedSamePages() {
    // Compares the words and not the bytes, so only the text of the pages counts here;
    // sameSeedSameBytes looks at the whole file.
    auto text = [this](const QString &name, const QString &seed) {
        const QString pdf = output(name);
        runCli({QStringLiteral("--tipo"), QStringLiteral("mas-3-cifras"), QStringLiteral("--hojas"),
                QStringLiteral("2"), QStringLiteral("--semilla"), seed, QStringLiteral("--salida"),
                pdf});
        QStringList words;
        for (const PageWords &page : readWords(pdf)) {
            for (const Word &word : page)
                words << word.text;
        }
        return words;
    };
    // 4294967295 is the largest number of 32 bits without sign and 0 is the smallest, so the two
    // seeds used here are the ends of that range.
    const QStringList first = text(QStringLiteral("a.pdf"), QStringLiteral("4294967295"));
    // Without this, two runs that both failed would give two empty lists and compare as equal.
    QVERIFY(first.size() > 20);
    QCOMPARE(text(QStringLiteral("b.pdf"), QStringLiteral("4294967295")), first);
    QVERIFY(text(QStringLiteral("c.pdf"), QStringLiteral("0")) != first);
}

void tst_Cli::sameSeedSameBytes_data() {
    QTest::addColumn<QString>("suffix");
    QTest::newRow("pdf") << QStringLiteral("pdf");
    QTest::newRow("rtf") << QStringLiteral("rtf");
    QTest::newRow("page file") << QStringLiteral("cuentas");
}

// Each run is a process of its own, with Qt's hashes seeded anew: a PDF's fonts came out in an
// order of their own in each. The sheets have three faces and the key two, so three runs that
// agree by chance would be rare. The creation date is the one true difference.
void tst_Cli::sameSeedSameBytes() {
    QFETCH(QString, suffix);
    auto bytes = [](const QString &path) {
        QFile file(path);
        // The text returned for a file that cannot be opened is far shorter than the 1000 bytes
        // asked for below, so missing files cannot pass as equal ones.
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("(no se puede leer)");
        return cuentas::withoutDate(file.readAll());
    };
    QList<QByteArray> sheets, keys;
    for (int run = 0; run < 3; ++run) {
        // Each run has file names of its own, so no run is compared with a file that another one
        // left.
        const QString name = QStringLiteral("repetida-%1").arg(run);
        const QString sheetsPath = output(name + QLatin1Char('.') + suffix);
        const QString keyPath = output(name + QStringLiteral("-solucionario.") + suffix);
        const Result result = runCli(
            {QStringLiteral("--tipo"), QStringLiteral("1-cifra"), QStringLiteral("--hojas"),
             QStringLiteral("3"), QStringLiteral("--semilla"), QStringLiteral("31"),
             QStringLiteral("--salida"), sheetsPath, QStringLiteral("--solucionario"), keyPath});
        QCOMPARE(result.exitCode, 0);
        sheets << bytes(sheetsPath);
        keys << bytes(keyPath);
    }
    QVERIFY(sheets.first().size() > 1000);
    QVERIFY(keys.first().size() > 1000);
    // The first run is the model; the number in the message tells which of the others differed
    // from it.
    for (int run = 1; run < 3; ++run) {
        QVERIFY2(sheets[run] == sheets.first(), qPrintable(QString::number(run)));
        QVERIFY2(keys[run] == keys.first(), qPrintable(QString::number(run)));
    }
}

void tst_Cli::badArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // The rows that fail for another reason than the path all name this file, and badArguments
    // checks after each row that it does not exist.
    const QString pdf = output(QStringLiteral("nunca.pdf"));
    auto run = [&](const QString &tipo, const QString &hojas, const QString &salida) {
        return QStringList{QStringLiteral("--tipo"),   tipo,  QStringLiteral("--hojas"), hojas,
                           QStringLiteral("--salida"), salida};
    };
    QTest::newRow("unknown kind") << run(QStringLiteral("4-cifras"), QStringLiteral("2"), pdf)
                                  << QStringLiteral("Tipo de hoja desconocido");
    // The option without a value has to be the last word, or the next word would be taken as its
    // value.
    QTest::newRow("missing value")
        << QStringList{QStringLiteral("--salida"), pdf, QStringLiteral("--tipo")}
        << QStringLiteral("Falta el valor de --tipo");
    QTest::newRow("non-numeric count") << run(QStringLiteral("1-cifra"), QStringLiteral("dos"), pdf)
                                       << QStringLiteral("no es un número entero");
    // 100 is the first count past the upper limit, while sheets() shows that 99 is accepted.
    QTest::newRow("count out of range")
        << run(QStringLiteral("1-cifra"), QStringLiteral("100"), pdf)
        << QStringLiteral("entre 1 y 99");
    QTest::newRow("unknown option") << run(QStringLiteral("1-cifra"), QStringLiteral("2"), pdf) +
                                           QStringList{QStringLiteral("--color")}
                                    << QStringLiteral("Opción desconocida");
    const QString folder = output(QStringLiteral("no-existe"));
    QTest::newRow("missing folder")
        << run(QStringLiteral("1-cifra"), QStringLiteral("2"), folder + QStringLiteral("/x.pdf"))
        << QStringLiteral("No se puede escribir «%1/x.pdf»: la carpeta «%1» no existe").arg(folder);
    QTest::newRow("output is a folder") << run(QStringLiteral("1-cifra"), QStringLiteral("2"),
                                               output(QStringLiteral("carpeta.pdf")))
                                        << QStringLiteral("es una carpeta");
    // Found out before the file is written, not after.
    QTest::newRow("unknown printer")
        << run(QStringLiteral("1-cifra"), QStringLiteral("2"), pdf) +
               QStringList{QStringLiteral("--imprimir"), QStringLiteral("NoExiste")}
        << QStringLiteral("impresora");
}

void tst_Cli::badArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // The row "output is a folder" needs this folder. mkpath also succeeds when it is already
    // there, so it can be called again for each row.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("carpeta.pdf")));

    const Result result = runCli(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    const QStringList lines = result.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList ours = lines.filter(QStringLiteral("cuentas-cli: "));
    // One line that carries the program's name and one line in all: together they mean that
    // nothing else, such as a message from a library, is printed beside it.
    QCOMPARE(ours.size(), 1);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(ours.first().contains(message), qPrintable(ours.first()));
    QVERIFY(!QFile::exists(output(QStringLiteral("nunca.pdf"))));
    // The program must not create the missing folder in order to write into it, nor leave anything
    // inside the folder that was given as its output.
    QVERIFY(!QFile::exists(output(QStringLiteral("no-existe"))));
    QVERIFY(QDir(output(QStringLiteral("carpeta.pdf"))).isEmpty());
}

void tst_Cli::helpAndList() {
    const Result help = runCli({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    // What it does first, how it is used, the options, and the exit statuses last.
    QVERIFY(help.out.startsWith(QLatin1String("Crea hojas de cuentas de dividir")));
    QVERIFY(help.out.contains(QLatin1String("\nModo de empleo: cuentas-cli --tipo TIPO")));
    QVERIFY(help.out.contains(QStringLiteral("número de hojas")));
    QVERIFY(help.out.contains(QStringLiteral("  --semilla, --serie S")));
    // indexOf gives -1 for a text that is not found, so the test also fails if the section on exit
    // statuses is missing.
    QVERIFY(help.out.indexOf(QStringLiteral("Estado de salida:\nTermina con 0")) >
            help.out.indexOf(QStringLiteral("Ejemplos:")));

    // Alone, the usage lines, and the way to the rest.
    const Result alone = runCli({});
    QCOMPARE(alone.exitCode, 2);
    QVERIFY(alone.err.startsWith(QLatin1String("Modo de empleo: cuentas-cli --tipo TIPO")));
    QVERIFY(alone.err.contains(QLatin1String("--help")));
    QCOMPARE(alone.out, QString());

    // The windowed program answers before it looks for a display.
    const Result windowed = runProgram(QStringLiteral(CUENTAS_GUI), {QStringLiteral("--help")});
    QCOMPARE(windowed.exitCode, 0);
    QVERIFY(windowed.out.startsWith(QLatin1String("Modo de empleo: cuentas [")));
    QVERIFY(windowed.out.contains(QLatin1String("  --version ")));
    QCOMPARE(windowed.err, QString());

    const Result list = runCli({QStringLiteral("--listar")});
    QCOMPARE(list.exitCode, 0);
    const QStringList lines = list.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The eight kinds of kinds() and one more line, "a-medida", which has no fixed bounds and so
    // no entry in that table.
    QCOMPARE(lines.size(), 9);
    // The tab is part of the comparison because some ids begin with another one: without it,
    // "1-cifra" would also match the line of "1-cifra-dificil".
    for (int i = 0; i < 8; ++i)
        QVERIFY(lines[i].startsWith(QLatin1String(kinds()[i].id) + QLatin1Char('\t')));
    QVERIFY(lines[8].startsWith(QLatin1String("a-medida\t")));
    QCOMPARE(lines[2], QStringLiteral("1-cifra-dificil\tDivisiones por 1 cifra, difícil"));
}

void tst_Cli::versions_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("line");
    QTest::newRow("cuentas-cli") << QStringLiteral(CUENTAS_CLI)
                                 << QStringLiteral("cuentas-cli ") +
                                        QLatin1String(cuentas::version::kFull) + u'\n';
    QTest::newRow("cuentas") << QStringLiteral(CUENTAS_GUI)
                             << QStringLiteral("cuentas ") +
                                    QLatin1String(cuentas::version::kFull) + u'\n';
}

// One line, name and version, as help2man and packagers read it; no window, no display.
void tst_Cli::versions() {
    QFETCH(QString, program);
    QFETCH(QString, line);
    // Both programs are held to the same exact text with its line end, and to an empty standard
    // error.
    const Result result = runProgram(program, {QStringLiteral("--version")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, line);
    QCOMPARE(result.err, QString());
}

void tst_Cli::fileProblems_data() {
    QTest::addColumn<QStringList>("arguments"); // "%D": the folder of files
    QTest::addColumn<int>("as");
    QTest::addColumn<QString>("message");
    // Ends with a slash, so a row adds only the path below the folder of files.
    const QString draw = QStringLiteral("--tipo inicio-1 --hojas 1 --salida %D/");
    // The line is split at spaces while it still says %D. The real path is put in later, by
    // fileProblems, so a temporary folder with a space in its name stays one argument.
    auto words = [](const QString &line) {
        return line.split(QLatin1Char(' '));
    };
    // The rows about permissions run as another user, because root is not held back by file modes
    // and would be able to read and write everything. The others do not depend on who runs them.
    const int user = int(As::User), self = int(As::Self);

    QTest::newRow("unreadable input")
        << words(QStringLiteral("--entrada %D/ilegible.cuentas --salida %D/x.pdf")) << user
        << QStringLiteral("No se pudo abrir el archivo «%D/ilegible.cuentas»: Permiso denegado.");
    QTest::newRow("input in a folder that cannot be searched")
        << words(QStringLiteral("--entrada %D/cerrada/hoja.cuentas --salida %D/x.pdf")) << user
        << QStringLiteral(
               "No se pudo abrir el archivo «%D/cerrada/hoja.cuentas»: Permiso denegado.");
    QTest::newRow("output in a folder that cannot be written")
        << words(draw + QStringLiteral("solo-lectura/x.pdf")) << user
        << QStringLiteral("No se puede escribir «%D/solo-lectura/x.pdf»: Permiso denegado");
    QTest::newRow("output in a folder that cannot be searched")
        << words(draw + QStringLiteral("cerrada/x.pdf")) << user
        << QStringLiteral("No se puede escribir «%D/cerrada/x.pdf»: Permiso denegado");
    // Answered at once, though nobody writes into it.
    QTest::newRow("FIFO input")
        << words(QStringLiteral("--entrada %D/tuberia.cuentas --salida %D/x.pdf")) << self
        << QStringLiteral("El archivo «%D/tuberia.cuentas» no es un archivo de páginas de cuentas: "
                          "es una tubería (FIFO).");
    // On Linux a process can open its own memory file, but nothing is mapped at address 0, so the
    // first read fails with an input/output error. That gives a file that opens and cannot be
    // read.
    QTest::newRow("read error")
        << words(QStringLiteral("--entrada /proc/self/mem --salida %D/x.pdf")) << self
        << QStringLiteral("No se pudo leer el archivo «/proc/self/mem»: Error de entrada/salida.");
    // 304 bytes in all, over the 255 that the usual Linux file systems allow for one name.
    const QString longName = QString(300, QLatin1Char('a')) + QStringLiteral(".pdf");
    QTest::newRow("name too long")
        << words(draw + longName) << self
        << QStringLiteral("No se puede escribir «%D/%1»: El nombre es demasiado largo")
               .arg(longName);
}

void tst_Cli::fileProblems() {
    QFETCH(QStringList, arguments);
    QFETCH(int, as);
    QFETCH(QString, message);
    // The expected message has the same mark, so both are filled in with the same path.
    for (QString &argument : arguments)
        argument.replace(QLatin1String("%D"), m_files.path());
    message.replace(QLatin1String("%D"), m_files.path());

    const Result result = runCli(arguments, As(as));
    // This status comes from the attempt to change user and not from the program, so it is looked
    // at before the status is compared with 2.
    if (result.exitCode == CliRun::kCannotSwitchUser)
        QSKIP("cannot run the program as another user here");
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    // The whole text is compared, so a second line or another wording fails.
    QCOMPARE(result.err, QStringLiteral("cuentas-cli: ") + message + QLatin1Char('\n'));
    // Several rows name this file as the output of an input that cannot be read; the failure must
    // come before anything is written.
    QVERIFY(!QFile::exists(m_files.filePath(QStringLiteral("x.pdf"))));
}

void tst_Cli::anyPlatform_data() {
    QTest::addColumn<QString>("platform");
    QTest::newRow("xcb") << QStringLiteral("xcb");
    QTest::newRow("wayland") << QStringLiteral("wayland");
    QTest::newRow("one that does not exist") << QStringLiteral("ninguna");
}

// No display is needed, whatever platform the session names and whether or not it is there.
void tst_Cli::anyPlatform() {
    QFETCH(QString, platform);
    const QString output = m_files.filePath(QStringLiteral("plataforma.pdf"));
    cuentas::RunSettings how = withoutDisplay(As::Self);
    // Put in after the common settings, so the run has no display and yet a session that names a
    // platform.
    how.platform = platform;
    const CliRun run = CliRun::cli({QStringLiteral("--tipo"), QStringLiteral("inicio-1"),
                                    QStringLiteral("--hojas"), QStringLiteral("1"),
                                    QStringLiteral("--salida"), output},
                                   how);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(run.err.isEmpty());
    // remove fails when the file is not there, which proves that it was written. It also clears
    // the way, so the next row cannot pass with this row's file.
    QVERIFY(QFile::remove(output));
}

void tst_Cli::windowsWithoutDisplay_data() {
    QTest::addColumn<QString>("platform");
    QTest::newRow("no display at all") << QString();
    QTest::newRow("a platform that does not exist") << QStringLiteral("ninguna");
}

// The windows without a display say so in Spanish, in one line, and end as a wrong use does.
void tst_Cli::windowsWithoutDisplay() {
    QFETCH(QString, platform);
    cuentas::RunSettings how = withoutDisplay(As::Self);
    how.platform = platform;
    const CliRun run = CliRun::of(QStringLiteral(CUENTAS_GUI), {}, how);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    // The comparison is exact, so the messages that Qt prints itself when a platform plugin fails
    // must not appear.
    QCOMPARE(run.err, QStringLiteral("cuentas: las ventanas necesitan una pantalla gráfica, y no "
                                     "se puede abrir ninguna; sin ella, las hojas se hacen con "
                                     "cuentas-cli.\n"));
}

void tst_Cli::unseenCharactersRefused_data() {
    QTest::addColumn<QString>("option"); // --nivel, --fecha or --alumnos (a list of one name)
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    const QList<std::pair<const char *, QString>> characters{
        {"a right-to-left override", QStringLiteral("\u202E")},
        {"a zero-width space", QStringLiteral("\u200B")},
        {"an interlinear annotation", QStringLiteral("\uFFF9")},
        {"private use", QStringLiteral("\uE000")},
        {"a noncharacter", QStringLiteral("\uFFFE")},
        {"an Arabic number sign", QStringLiteral("\u0600")},
        {"a Syriac abbreviation mark", QStringLiteral("\u070F")},
        {"a hieroglyph format control", QString::fromUcs4(U"\U00013430")},
    };
    // Each character is tried at the start of the level, at the end of the date and in the middle
    // of a pupil's name, so a check that looks at one place only would fail.
    for (const auto &[row, c] : characters) {
        const QString code =
            QStringLiteral("U+") +
            QString::number(c.toUcs4().front(), 16).rightJustified(4, u'0').toUpper();
        QTest::addRow("--nivel, %s", row)
            << QStringLiteral("--nivel") << c + QStringLiteral("4º B") << code;
        QTest::addRow("--fecha, %s", row)
            << QStringLiteral("--fecha") << QStringLiteral("8/3/2027") + c << code;
        QTest::addRow("--alumnos, %s", row)
            << QStringLiteral("--alumnos") << QStringLiteral("Ana") + c + QStringLiteral("Beto")
            << code;
    }
    // Combining marks are accepted or refused by what they stand on: here there is no letter under
    // them, and the message must name the first of the two.
    QTest::newRow("--alumnos, combining marks alone")
        << QStringLiteral("--alumnos") << QStringLiteral("\u0301\u0302")
        << QStringLiteral("U+0301");
    QTest::newRow("--nivel, combining marks alone")
        << QStringLiteral("--nivel") << QStringLiteral("\u0301\u0302") << QStringLiteral("U+0301");
}

// What does not show, or turns the line, is refused with 2, one line that names it, and nothing
// written.
void tst_Cli::unseenCharactersRefused() {
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(QString, code);
    // A new folder for each row, so that the listing at the end shows exactly what this run left.
    QTemporaryDir dir;
    const QString output = QDir(dir.path()).filePath(QStringLiteral("x.pdf"));
    QStringList arguments{QStringLiteral("--tipo"),
                          QStringLiteral("1-cifra"),
                          QStringLiteral("--hojas"),
                          QStringLiteral("1"),
                          QStringLiteral("--salida"),
                          output,
                          option};
    // This option takes the path of a file with one name per line, while the other two take the
    // text itself.
    if (option == QStringLiteral("--alumnos")) {
        const QString list = QDir(dir.path()).filePath(QStringLiteral("4B.txt"));
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text.toUtf8() + '\n') > 0);
        // Closing writes out what QFile still holds; the program is another process and might
        // otherwise find an empty list.
        file.close();
        arguments << list;
    } else {
        arguments << text;
    }
    const Result result = runCli(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(code) && result.err.count(QLatin1Char('\n')) == 1,
             qPrintable(result.err));
    // The message has to give the code and not repeat the text, since the character would be just
    // as invisible there, or would turn the line of the message.
    QVERIFY(!result.err.contains(text));
    // Hidden files are listed too, so a temporary file with a leading dot would also be found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             option == QStringLiteral("--alumnos") ? QStringList{QStringLiteral("4B.txt")}
                                                   : QStringList());
}

void tst_Cli::namesThatAreNotUtf8_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown"); // in a message
    // In UTF-8 the byte F3 opens a sequence of four, and the "n" after it cannot continue it, so
    // that one byte is shown as U+FFFD and the "n" is kept.
    QTest::newRow("Latin-1") << QByteArray("divisi\xf3n") << QStringLiteral("divisi\uFFFDn");
    QTest::newRow("lone continuation byte")
        << QByteArray("hoja\x80") << QStringLiteral("hoja\uFFFD");
    QTest::newRow("cut sequence") << QByteArray("hoja\xc3") << QStringLiteral("hoja\uFFFD");
    // These three bytes would decode to U+DCF3, half of a surrogate pair, which UTF-8 does not
    // allow. Each byte is replaced by itself, so three marks are expected.
    QTest::newRow("encoded surrogate")
        << QByteArray("\xed\xb3\xb3") << QStringLiteral("\uFFFD\uFFFD\uFFFD");
    // The ordinary case, to show that a valid name is not changed in the message.
    QTest::newRow("UTF-8") << QByteArray("divisi\xc3\xb3n") << QStringLiteral("división");
}

void tst_Cli::namesThatAreNotUtf8() {
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    // Kept as bytes and ending in a slash, so that file names can be added to it without passing
    // through a QString.
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    // QTemporaryDir cannot name these files to remove them.
    const auto removeAll = qScopeGuard([&] {
        for (const QByteArray &entry : namesIn(folder))
            unlink((folder + entry).constData());
    });
    const QByteArray first = name + ".cuentas", second = name + "-2.cuentas";

    Result r = runCliWithBytes({"--tipo", "2-cifras", "--hojas", "2", "--salida", folder + first});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Read back under the same name and written again under another.
    r = runCliWithBytes({"--entrada", folder + first, "--salida", folder + second});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The second file sorts first, because after the common name its "-" (0x2D) comes before the
    // "." (0x2E) of the other. The exact list also shows that no file with a changed name was
    // made.
    QCOMPARE(namesIn(folder), (QList<QByteArray>{second, first}));
    const QByteArray pages = readBytes(folder + first);
    // Checked before the two files are compared, because readBytes gives an empty result for a
    // file it cannot open and two of those would be equal.
    QVERIFY(pages.startsWith("CUENTAS\x1a"));
    QCOMPARE(readBytes(folder + second), pages);

    r = runCliWithBytes(
        {"--entrada", folder + name + "-falta.cuentas", "--salida", folder + "x.pdf"});
    QCOMPARE(r.exitCode, 2);
    // Files are opened and written by their exact bytes, but a message is text, so there the bytes
    // that are not UTF-8 appear as U+FFFD.
    QCOMPARE(r.err,
             QStringLiteral("cuentas-cli: No se pudo abrir el archivo «%1/%2-falta.cuentas»: "
                            "no existe.\n")
                 .arg(dir.path(), shown));
}

// The class is declared in this source file and not in a header, so the code that moc makes for it
// has to be included here, after the class.
QTEST_MAIN(tst_Cli)
#include "tst_cli.moc"
