/*
 * Checks how the command line takes page files in, writes them out and sends them to a printer.
 * The parsing tests call CliOptions directly, while the others run the program through CliRun and
 * look at its exit code, its standard error and the files or print jobs it leaves. Where a page
 * file is needed, a test makes it in a temporary folder of its own, so no test depends on another.
 * The tests that compare print jobs need the test printers, and list the jobs before the run to
 * tell new ones from old.
 */
#include "app/cli/CliOptions.h"
#include "printing/PrinterCheck.h"
#include "report/io/DocumentFiles.h"
#include "report/io/PageFile.h"
#include "report/io/RtfWriter.h"
#include "tests/support/CliRun.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestPrinter.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace cuentas;

namespace {

using Result = CliRun;

} // namespace

// The command line's page files and printing; the rest of it is tested with the command line.
class TestCliPages : public QObject {
    Q_OBJECT

private slots:
    // CUPS's own words in the messages come in the language of the client's locale.
    void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }

    // An empty printer name and no printing are different results: the first asks for the default
    // printer, the second is written as "-" in these rows.
    void parsesPrintingAndInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("imprimir"); // "-" for no printing
        QTest::newRow("print a file on the default printer")
            << args("--entrada a.cuentas --imprimir") << "a.cuentas"
            << ""
            << "";
        QTest::newRow("named printer") << args("--imprimir PDF --entrada a.cuentas") << "a.cuentas"
                                       << ""
                                       << "PDF";
        QTest::newRow("named with =") << args("--entrada=a.cuentas --imprimir=PDF") << "a.cuentas"
                                      << ""
                                      << "PDF";
        // What follows --imprimir is itself an option, so it is not taken for a printer's name,
        // and --tipo keeps its own value.
        QTest::newRow("default, then an option")
            << args("--imprimir --tipo 1-cifra --hojas 2") << ""
            << ""
            << "";
        QTest::newRow("convert a file") << args("--entrada a.cuentas --salida b.rtf") << "a.cuentas"
                                        << "b.rtf"
                                        << "-";
        QTest::newRow("save and print")
            << args("--tipo 1-cifra --hojas 2 --salida b.cuentas --imprimir") << ""
            << "b.cuentas"
            << "";
    }

    void parsesPrintingAndInput() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, entrada);
        QFETCH(QString, salida);
        QFETCH(QString, imprimir);
        QString error;
        // The arguments are parsed without running the program, so the result can be compared
        // field by field.
        const std::optional<CliOptions> options = CliOptions::parse(arguments, &error);
        QVERIFY2(options, qPrintable(error));
        QCOMPARE(options->entrada, entrada);
        QCOMPARE(options->salida, salida);
        // An absent value becomes "-", while a present but empty one stays empty, which keeps "no
        // printing" apart from "default printer".
        QCOMPARE(options->imprimir.value_or(QStringLiteral("-")), imprimir);
    }

    // Pages from a file already have their kind and number, so options that would choose them are
    // refused and not ignored.
    void refusesMixedInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("kind with a file")
            << args("--entrada a.cuentas --tipo 1-cifra --salida x.pdf")
            << QStringLiteral("La opción --tipo no se usa con --entrada.");
        QTest::newRow("count with a file")
            << args("--entrada a.cuentas --hojas 2 --salida x.pdf")
            << QStringLiteral("La opción --hojas no se usa con --entrada.");
        // An input alone gives the program nothing to make, and the message asks for the output.
        QTest::newRow("nothing to do")
            << args("--entrada a.cuentas") << QStringLiteral("Falta la opción --salida.");
        // The second --imprimir is not read as the printer's name of the first, so it counts as a
        // repetition.
        QTest::newRow("printed twice")
            << args("--entrada a.cuentas --imprimir --imprimir")
            << QStringLiteral("La opción --imprimir aparece más de una vez.");
    }

    void refusesMixedInput() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QString error;
        QVERIFY(!CliOptions::parse(arguments, &error));
        // The full text is compared, so the option named must be the one at fault.
        QCOMPARE(error, message);
    }

    void writesAndReadsPageFiles() {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("a.cuentas"));
        // The seed is fixed, so a failure can be repeated with the same pages.
        Result r = CliRun::cli({QStringLiteral("--tipo"), QStringLiteral("2-cifras"),
                                QStringLiteral("--hojas"), QStringLiteral("3"),
                                QStringLiteral("--semilla"), QStringLiteral("7"),
                                QStringLiteral("--salida"), first});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QString error;
        const std::optional<Document> doc = DocumentFiles::read(first, &error);
        QVERIFY2(doc, qPrintable(error));
        // This also guards the use of pages[2] further down.
        QCOMPARE(doc->pages.size(), 3);

        // From the file, not a new draw: the same pages come out again, whatever the format.
        const QString second = dir.filePath(QStringLiteral("b.cuentas"));
        const QString rtf = dir.filePath(QStringLiteral("b.rtf"));
        r = CliRun::cli({QStringLiteral("--entrada"), first, QStringLiteral("--salida"), second});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Equal bytes show that nothing was drawn again and nothing was lost between reading and
        // writing.
        QCOMPARE(contents(second), contents(first));
        r = CliRun::cli({QStringLiteral("--entrada"), first, QStringLiteral("--salida"), rtf});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(contents(rtf).startsWith("{\\rtf1\\ansi\\ansicpg1252"));
        // The search is on the third and last page, so finding its text in the RTF shows that the
        // conversion went on to the end.
        const auto memo =
            std::find_if(doc->pages[2].items.begin(), doc->pages[2].items.end(),
                         [](const PageItem &item) { return item.kind == ItemKind::Memo; });
        // Without this check a page with no memo would have the end iterator dereferenced.
        QVERIFY(memo != doc->pages[2].items.end());
        // The text is escaped the way the writer does it before it is looked for, as accents and
        // other characters are not written to RTF as they are. The last 12 characters of the
        // escaped text are enough to recognise it.
        QVERIFY(contents(rtf).contains(RtfWriter::escape(memo->text()).right(12)));
    }

    // The file begins like a page file and breaks off at once, so it is reported as damaged.
    void refusesABadPageFile() {
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("roto.cuentas"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("CUENTAS\x1a\x01\x00");
        // Closing flushes the bytes, which the program must find when it opens the file.
        file.close();
        const QString out = dir.filePath(QStringLiteral("x.pdf"));
        const Result r =
            CliRun::cli({QStringLiteral("--entrada"), bad, QStringLiteral("--salida"), out});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QStringLiteral("está dañado")), qPrintable(r.err));
        // The input is found to be bad before the output is created, so not even an empty file
        // remains.
        QVERIFY(!QFile::exists(out));
    }

    // Found out before anything is printed, and said as it is.
    void printingProblemIsAnError_data() {
        QTest::addColumn<QString>("cupsServer");
        QTest::addColumn<QString>("message");
        // What is expected depends on the machine. Where the print service is ready, the unknown
        // printer is named in the message; elsewhere the message about the service itself comes
        // first.
        const PrinterCheck::Service service = PrinterCheck::service();
        QTest::newRow("unknown printer")
            << QString()
            << (service == PrinterCheck::Service::Ready
                    ? QStringLiteral("No existe la impresora «NoExiste».")
                    : PrinterCheck::serviceMessage(service));
        // Printers may be configured, but nothing answers for them.
        QTest::newRow("print service down")
            << QDir::temp().filePath(QStringLiteral("cuentas-no-cups/cups.sock"))
            << QStringLiteral("No se puede llegar a ninguna impresora: el servicio de impresión "
                              "(CUPS) no está en marcha o no responde.");
    }

    void printingProblemIsAnError() {
        QFETCH(QString, cupsServer);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString pages = dir.filePath(QStringLiteral("a.cuentas"));
        // One blank page will do, because the run must fail over the printer whatever the page
        // holds.
        QVERIFY(DocumentFiles::write(Document{QStringLiteral("x"), {2100, 2970}, {Page{}}, {}},
                                     pages, nullptr));
        // The server is passed with this run's settings, so the service of the machine is left
        // alone and the other tests are not affected.
        const Result r = CliRun::cli({QStringLiteral("--entrada"), pages,
                                      QStringLiteral("--imprimir"), QStringLiteral("NoExiste")},
                                     {cupsServer});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    }

    // The command's status and its one line for each state of a printer; whether a job was made.
    void printsAPageFile_data() { TestPrinter::addPrinterCases(); }

    // The same cases state the exit code, the message and the fate of the job, and all three are
    // checked after a single run.
    void printsAPageFile() {
        QFETCH(QString, printer);
        QFETCH(bool, printed);
        QFETCH(QString, message);
        QFETCH(TestPrinter::Outcome, outcome);
        // Comes before any file is made, since nothing below makes sense without the test
        // printers.
        CUENTAS_NEED_TEST_PRINTERS();
        QTemporaryDir dir;
        const QString pages = dir.filePath(QStringLiteral("a.cuentas"));
        Result r = CliRun::cli({QStringLiteral("--tipo"), QStringLiteral("inicio-1"),
                                QStringLiteral("--hojas"), QStringLiteral("1"),
                                QStringLiteral("--salida"), pages});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Taken just before printing, so that jobs from earlier rows are not counted as this
        // one's.
        const QList<TestPrinter::Job> before = TestPrinter::jobs();
        r = CliRun::cli(
            {QStringLiteral("--entrada"), pages, QStringLiteral("--imprimir"), printer});
        QCOMPARE(r.exitCode, printed ? 0 : 2);
        // An empty message stands for complete silence; otherwise the program's name, the message
        // and one line break are all there may be.
        QCOMPARE(r.err,
                 message.isEmpty() ? QString() : QStringLiteral("cuentas-cli: %1\n").arg(message));
        const QList<TestPrinter::Job> jobs = TestPrinter::jobsSince(before);
        // The outcome is checked before the log is read, so a job that never appeared is reported
        // here and not by first() on an empty list.
        const QString problem = TestPrinter::checkOutcome(before, printer, outcome);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Only a printed job is looked up in the log. value(6) gives an empty value if the entry
        // is too short, so the comparison fails instead of reading past its end.
        if (outcome == TestPrinter::Outcome::Printed)
            QCOMPARE(TestPrinter::logged(jobs.first().id).value(6),
                     QStringLiteral("Impresion de divisiones"));
    }

    // A refused job leaves no half-made output: the printer is asked before the file is written.
    void refusingPrinterWritesNothing() {
        CUENTAS_NEED_TEST_PRINTERS();
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("x.pdf"));
        // Output and printing are asked for together, and the output itself could be written; the
        // printer is the only obstacle.
        const Result r = CliRun::cli({QStringLiteral("--tipo"), QStringLiteral("1-cifra"),
                                      QStringLiteral("--salida"), out, QStringLiteral("--imprimir"),
                                      QStringLiteral("Rechaza")});
        QCOMPARE(r.exitCode, 2);
        // Checking the exit code alone would miss a file written before the printer refused.
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_GUILESS_MAIN(TestCliPages)
#include "tst_clipages.moc"
