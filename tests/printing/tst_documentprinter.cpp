/*
 * Prints documents and reads the result back to check page choice, copies, progress, job setup and
 * failure messages. Most tests send the job to a PDF file through Qt and extract its text with
 * pdftotext; the last ones go through a CUPS scheduler and compare its log and output. The order
 * is the same throughout: make the document, prepare the printer with it, set range and copies,
 * then print. The CUPS tests also list the existing jobs before printing, so that their own can be
 * told apart.
 */
#include "core/WorksheetKinds.h"
#include "key/AnswerKey.h"
#include "printing/DocumentPrinter.h"
#include "report/io/DocumentFiles.h"
#include "sheets/SheetForm.h"
#include "sheets/SheetJob.h"
#include "tests/support/CliRun.h"
#include "tests/support/PdfText.h"
#include "tests/support/PosixOnly.h"
#include "tests/support/SampleDocument.h"
#include "tests/support/SampleSettings.h"
#include "tests/support/TestPrinter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace cuentas;

namespace {

// Qt's own PDF output stands in for a printer: what is printed can be read back.
[[maybe_unused]] std::unique_ptr<QPrinter> pdfPrinter(const QString &path,
                                                      const Document &document) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    // Page size, margins and job name are set here, before a test adds its range or copies, as a
    // real caller would do it.
    DocumentPrinter::prepare(*printer, document);
    return printer;
}

QString run(const QString &program, const QStringList &arguments) {
    return CliRun::of(program, arguments).out;
}

// One page rendered in grey at 50 dpi (a pixel is about 0.5 mm).
QImage render(const QString &pdf, int page, const QString &prefix) {
    // With -singlefile pdftoppm writes exactly prefix.pgm, without a page number in the name;
    // -gray is what makes the extension .pgm. Pages count from 1 here.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"),
         QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".pgm"));
}

// The share of dark pixels in a box given in tenths of a millimetre.
double ink(const QImage &image, const QRectF &tenths) {
    // An A4 page is 2100 tenths of a millimetre wide and about 413 pixels at 50 dpi, so a tenth is
    // about 0.2 pixels.
    const double scale = image.width() / 2100.0;
    // The aligned rectangle grows outwards to whole pixels, so even a hairline box covers at least
    // part of a pixel row or column.
    const QRect r = QRectF(tenths.topLeft() * scale, tenths.bottomRight() * scale).toAlignedRect();
    int dark = 0, all = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            ++all;
            // A box may reach past the edge of the picture. Those pixels count as light, and
            // valid() comes first because pixel() must not be asked for them.
            dark += image.valid(x, y) && qGray(image.pixel(x, y)) < 160;
        }
    return all ? double(dark) / all : 0;
}

Document sheetDocument(std::string_view id, int sheets) {
    return createSheetForm(SampleSettings::of(id, sheets))->generate();
}

// Joins the words of each page, indexed from 0. Pages without words get an empty entry only when a
// later page has some, so the list's size equals the page count only if the last page has text.
[[maybe_unused]] QStringList pageTexts(const QString &pdf) {
    bool ok = false;
    QStringList pages;
    for (const PdfText::Word &word : PdfText::words(pdf, &ok)) {
        while (pages.size() <= word.page)
            pages << QString();
        pages[word.page] += word.text + QLatin1Char(' ');
    }
    return pages;
}

// A document's pages, noting each one asked for.
class CountedPages : public DocumentPages {
public:
    using DocumentPages::DocumentPages;
    // Notes the index and then answers as the base class does, so the printed result is the same
    // as without counting.
    Page page(qsizetype index) const override {
        asked << int(index);
        return DocumentPages::page(index);
    }
    // Mutable because page() is const and still has to record the request.
    mutable QList<int> asked;
};

} // namespace

class TestDocumentPrinter : public QObject {
    Q_OBJECT

private slots:
    // CUPS's own words in the messages come in the language of the client's locale.
    void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }

    void rangeAndCopies_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("pages"); // the document's pages, in the order printed
        QTest::addColumn<QString>("message");  // when nothing is printed
        // A from of 0 stands for no range: the test then leaves the printer's range alone. Ranges
        // count from 1 as in a print dialog, while the expected pages are indexes from 0.
        QTest::newRow("all") << 0 << 0 << 1 << false << QList<int>{0, 1, 2} << QString();
        QTest::newRow("range") << 2 << 3 << 1 << false << QList<int>{1, 2} << QString();
        // The range is cut at the end of the document: of 3 to 9 only page 3 exists, which is
        // index 2.
        QTest::newRow("range past the end") << 3 << 9 << 1 << false << QList<int>{2} << QString();
        // Collated, pages 1 and 2 come out as a set twice over; uncollated, both copies of a page
        // come together.
        QTest::newRow("copies collated")
            << 1 << 2 << 2 << true << QList<int>{0, 1, 0, 1} << QString();
        QTest::newRow("copies uncollated")
            << 1 << 2 << 2 << false << QList<int>{0, 0, 1, 1} << QString();
        // Past the last page there is nothing to print: said, rather than the last page printed.
        QTest::newRow("page after the last")
            << 4 << 4 << 1 << false << QList<int>{}
            << QStringLiteral("Las páginas 4 a 4 no existen: el documento tiene 3 páginas.");
        QTest::newRow("range after the last")
            << 5 << 9 << 2 << true << QList<int>{}
            << QStringLiteral("Las páginas 5 a 9 no existen: el documento tiene 3 páginas.");
    }

    void rangeAndCopies() {
        CUENTAS_POSIX_ONLY("pdftotext, una herramienta de Linux; la salida de Windows se compara "
                           "en Linux (scripts/windows-test)");
#ifndef Q_OS_WIN
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QList<int>, pages);
        QFETCH(QString, message);
        const Document doc = SampleDocument::make(3);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("impreso.pdf"));
        const std::unique_ptr<QPrinter> pdf = pdfPrinter(path, doc);
        QPrinter &printer = *pdf;
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        }
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        QString error;
        if (!message.isEmpty()) {
            QVERIFY(!DocumentPrinter::print(doc, printer, &error));
            QCOMPARE(error, message);
            // Refusing must happen before painting begins, since beginning would already create
            // the output file.
            QVERIFY(!QFile::exists(path));
            return;
        }
        QVERIFY2(DocumentPrinter::print(doc, printer, &error), qPrintable(error));

        const QStringList printed = pageTexts(path);
        // The count is checked first, both to catch extra sheets and to keep the indexing below
        // within the list.
        QCOMPARE(printed.size(), pages.size());
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY2(printed[i].contains(SampleDocument::dividend(pages[i], 4)),
                     qPrintable(printed[i]));
#endif
    }

    // Printed from a source, a page is asked for as it goes and once for each copy of it that
    // is not printed right after the same page.
    void pagesAskedAsPrinted_data() {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("asked");
        QTest::newRow("one copy") << 1 << false << QList<int>{0, 1, 2};
        // Both copies of a page come one after the other, so the page is made once and used twice:
        // three requests for six sheets.
        QTest::newRow("uncollated") << 2 << false << QList<int>{0, 1, 2};
        // The second set starts after page 2, so page 0 has to be made again: six requests for six
        // sheets.
        QTest::newRow("collated") << 2 << true << QList<int>{0, 1, 2, 0, 1, 2};
    }

    void pagesAskedAsPrinted() {
        CUENTAS_POSIX_ONLY("pdftotext, una herramienta de Linux; la salida de Windows se compara "
                           "en Linux (scripts/windows-test)");
#ifndef Q_OS_WIN
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QList<int>, asked);
        const Document doc = SampleDocument::make(3);
        const CountedPages pages(doc);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("impreso.pdf"));
        // The printer is set up from the document itself, and the counting pages are handed over
        // only for printing, so the list starts empty there.
        const std::unique_ptr<QPrinter> printer = pdfPrinter(path, doc);
        printer->setCopyCount(copies);
        printer->setCollateCopies(collate);
        QString error;
        QVERIFY2(DocumentPrinter::print(pages, *printer, &error), qPrintable(error));
        QCOMPARE(pages.asked, asked);
        // The number of requests may be smaller than the number of sheets, but the sheets must
        // still be pages times copies.
        QCOMPARE(pageTexts(path).size(), 3 * copies);
#endif
    }

    // A class's key printed as its pages are made prints what the whole key prints.
    void keyPrintedPageByPage() {
        CUENTAS_POSIX_ONLY("pdftotext, una herramienta de Linux; la salida de Windows se compara "
                           "en Linux (scripts/windows-test)");
#ifndef Q_OS_WIN
        // Two pupils with two sheets each give a key of four pages: indexes 0 and 1 are Ana's, 2
        // and 3 are Luis's.
        std::vector<Pupil> pupils{{"Ana", 1}, {"Luis", 2}};
        const Document sheets = SheetJob(SampleSettings::of("2-cifras", 2), pupils).generate(48213);
        QString error;
        const std::optional<Document> whole =
            AnswerKey::of(sheets, DivisionStyle::ConResta, &error);
        QVERIFY2(whole, qPrintable(error));
        const std::optional<KeyPages> made =
            AnswerKey::pagesOf(sheets, DivisionStyle::ConResta, &error);
        QVERIFY2(made, qPrintable(error));
        QTemporaryDir dir;
        const QString fromWhole = dir.filePath(QStringLiteral("entero.pdf"));
        const QString fromPages = dir.filePath(QStringLiteral("paginas.pdf"));
        // The temporary printer lives until the end of the full expression, which covers the whole
        // print call.
        QVERIFY(DocumentPrinter::print(*whole, *pdfPrinter(fromWhole, *whole), &error));
        const std::unique_ptr<QPrinter> printer = pdfPrinter(fromPages, *whole);
        // The helper takes a Document, so the printer was first set up from the whole key.
        // Preparing again from the page source must lead to the same job name.
        DocumentPrinter::prepare(*printer, *made);
        QCOMPARE(printer->docName(), DocumentPrinter::jobName(whole->title));
        QVERIFY2(DocumentPrinter::print(*made, *printer, &error), qPrintable(error));
        const QStringList printed = pageTexts(fromPages);
        QCOMPARE(printed.size(), 4);
        // Comparing the text of both files page by page catches a difference in content or order
        // that the page count would miss.
        QCOMPARE(printed, pageTexts(fromWhole));
        QVERIFY(printed[2].contains(QStringLiteral("Luis")));
#endif
    }

    // The progress is told of every sheet, copies included, and a "stop" ends the job there.
    void progressCountsSheetsAndStops_data() {
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("stopAt"); // the sheets sent when the answer is no; -1 never
        QTest::addColumn<QList<int>>("told");
        QTest::addColumn<int>("printed");
        // The first call comes before any sheet with 0 done, so a job that runs to its end makes
        // one call more than it has sheets.
        QTest::newRow("every sheet") << 1 << -1 << QList<int>{0, 1, 2, 3} << 3;
        QTest::newRow("copies are sheets") << 2 << -1 << QList<int>{0, 1, 2, 3, 4, 5, 6} << 6;
        // The answer to "2 sent" is no, so the third sheet is not begun and no further call
        // follows.
        QTest::newRow("stopped after two") << 1 << 2 << QList<int>{0, 1, 2} << 2;
        QTest::newRow("stopped before the first") << 1 << 0 << QList<int>{0} << 0;
    }

    void progressCountsSheetsAndStops() {
        CUENTAS_POSIX_ONLY("pdftotext, una herramienta de Linux; la salida de Windows se compara "
                           "en Linux (scripts/windows-test)");
#ifndef Q_OS_WIN
        QFETCH(int, copies);
        QFETCH(int, stopAt);
        QFETCH(QList<int>, told);
        QFETCH(int, printed);
        const Document doc = SampleDocument::make(3);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("impreso.pdf"));
        const std::unique_ptr<QPrinter> pdf = pdfPrinter(path, doc);
        QPrinter &printer = *pdf;
        printer.setCopyCount(copies);
        QList<int> calls;
        QSet<int> totals;
        QString error;
        // Stopping is not a failure: print returns true in the stopped rows as well.
        QVERIFY2(DocumentPrinter::print(doc, printer, &error,
                                        [&](int done, int total) {
                                            calls << done;
                                            totals << total;
                                            // The count starts at 0, so a stopAt of -1 is never
                                            // reached and the job runs to its end.
                                            return done != stopAt;
                                        }),
                 qPrintable(error));
        QCOMPARE(calls, told);
        // A set with a single member shows that the total was the same in every call, and that it
        // includes the copies: 3 pages twice make 6.
        QCOMPARE(totals, QSet<int>{3 * copies});
        // Nothing begun, nothing written: not even an empty page.
        QCOMPARE(QFile::exists(path), printed > 0);
        if (printed > 0)
            QCOMPARE(pageTexts(path).size(), printed);
#endif
    }

    void jobSetup_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("docName");
        QTest::newRow("beginners")
            << QStringLiteral("inicio-1") << QStringLiteral("Impresion de divisiones");
        // An empty name is expected here: only the beginners' sheet gives its job a title.
        QTest::newRow("one digit") << QStringLiteral("1-cifra") << QString();
        QTest::newRow("two digits") << QStringLiteral("2-cifras") << QString();
        QTest::newRow("two columns") << QStringLiteral("3-cifras") << QString();
    }

    void jobSetup() {
        QFETCH(QString, kind);
        QFETCH(QString, docName);
        const Document doc = sheetDocument(kind.toStdString(), 1);
        // Setup can be checked without a real printer, since the PDF format accepts the same page
        // layout and name.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        DocumentPrinter::prepare(printer, doc);
        QCOMPARE(printer.docName(), docName);
        // Full page together with zero margins puts the origin at the corner of the paper, so
        // positions on the page need no offset.
        QVERIFY(printer.fullPage());
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(printer.pageLayout().margins(), QMarginsF());
        QCOMPARE(printer.pageLayout().pageSize().size(QPageSize::Millimeter), QSizeF(210, 297));
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
        // What the beginners' sheet once asked for instead: Qt makes the same request of it.
        QCOMPARE(QPageSize(QSizeF(210, 297), QPageSize::Millimeter).id(), QPageSize::A4);
    }

    // A title read from a file goes to the print system as one line.
    void jobNameIsOneLine_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("jobName");
        QTest::newRow("plain") << QStringLiteral("Divisiones · Serie 7")
                               << QStringLiteral("Divisiones · Serie 7");
        QTest::newRow("line feed") << QStringLiteral("uno\ndos") << QStringLiteral("uno dos");
        // Each control character becomes one space and the spaces are not merged, so CR LF leaves
        // two.
        QTest::newRow("CR LF") << QStringLiteral("uno\r\ndos") << QStringLiteral("uno  dos");
        // Escape, bell and tab turn into spaces; the printable rest of the sequence stays, being
        // harmless text once the escape is gone.
        QTest::newRow("escape and tab")
            << QStringLiteral("\x1b]0;x\x07\t|") << QStringLiteral(" ]0;x  |");
        // These three break lines in Unicode without being CR or LF, so replacing only those two
        // would not be enough.
        QTest::newRow("next line and separators")
            << QStringLiteral("a\u0085b\u2028c\u2029d") << QStringLiteral("a b c d");
    }

    void jobNameIsOneLine() {
        QFETCH(QString, title);
        QFETCH(QString, jobName);
        Document doc = SampleDocument::make(1, title);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        DocumentPrinter::prepare(printer, doc);
        QCOMPARE(printer.docName(), jobName);
    }

    void nothingToPrint() {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        QString error;
        // An empty document is refused with a message of its own instead of producing a blank
        // sheet.
        QVERIFY(!DocumentPrinter::print(Document{}, printer, &error));
        QCOMPARE(error, QStringLiteral("No hay páginas que imprimir."));
    }

    // What each state of a printer gives: a job printed, one waiting (and said so), or none
    // (and said why).
    void printerStates_data() {
        // The rows come from the shared test support, which also supplies the outcome type that
        // the test checks afterwards.
        TestPrinter::addPrinterCases();
    }

    void printerStates() {
        QFETCH(QString, printer);
        QFETCH(bool, printed);
        QFETCH(QString, message);
        QFETCH(TestPrinter::Outcome, outcome);
        CUENTAS_NEED_TEST_PRINTERS();
        // Taken before printing, because the outcome is judged by what has changed in the list of
        // jobs since then.
        const QList<TestPrinter::Job> before = TestPrinter::jobs();
        const Document doc = SampleDocument::make(1);
        QPrinter device(QPrinterInfo::printerInfo(printer), QPrinter::HighResolution);
        // Makes sure that the device really is the named printer before anything is sent to it.
        QCOMPARE(device.printerName(), printer);
        DocumentPrinter::prepare(device, doc);
        QString said;
        QCOMPARE(DocumentPrinter::print(doc, device, &said), printed);
        // Compared whatever print returned: a job that was accepted can still come with a message,
        // for instance that it is waiting.
        QCOMPARE(said, message);
        const QString problem = TestPrinter::checkOutcome(before, printer, outcome);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Through CUPS to the cups-pdf printer of the private scheduler (scripts/cups-start).
    void realPrinter_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("jobName");
        QTest::newRow("beginners")
            << QStringLiteral("inicio-1") << QStringLiteral("Impresion de divisiones");
        QTest::newRow("two columns") << QStringLiteral("3-cifras") << QString();
    }

    void realPrinter() {
        QFETCH(QString, kind);
        QFETCH(QString, jobName);
        CUENTAS_NEED_TEST_PRINTERS();
        const QList<TestPrinter::Job> before = TestPrinter::jobs();

        const Document doc = sheetDocument(kind.toStdString(), 2);
        QPrinter printer(QPrinterInfo::printerInfo(QStringLiteral("PDF")),
                         QPrinter::HighResolution);
        DocumentPrinter::prepare(printer, doc);
        QString error;
        QElapsedTimer timer;
        timer.start();
        QVERIFY2(DocumentPrinter::print(doc, printer, &error), qPrintable(error));
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const QList<TestPrinter::Job> jobs = TestPrinter::jobsSince(before);
        // Both pages must travel in one job; one job per page would show up here as two.
        QCOMPARE(jobs.size(), 1);
        const int job = jobs.first().id;
        QVERIFY(TestPrinter::waitUntilDone(job, 60000));
        // page_log: printer|user|job|date|total|pages|job-name
        QTRY_VERIFY_WITH_TIMEOUT(!TestPrinter::logged(job).isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!TestPrinter::outputOf(job).isEmpty(), 10000);
        const QString printed = TestPrinter::outputOf(job);
        qInfo("printed %s in %lld ms", qPrintable(printed), timer.elapsed());

        const QStringList fields = TestPrinter::logged(job);
        QCOMPARE(fields.size(), 7);
        QCOMPARE(fields[0], QStringLiteral("PDF"));
        // The log reports the sheets as a total, which must match the two pages of the document.
        QCOMPARE(fields[4] + QLatin1Char(' ') + fields[5], QStringLiteral("total 2"));
        QCOMPARE(fields[6], jobName);
        if (!jobName.isEmpty())
            QVERIFY2(
                QFileInfo(printed).fileName().startsWith(QStringLiteral("Impresion_de_divisiones")),
                qPrintable(printed));

        QCOMPARE(PdfText::pageCount(printed), 2);
        // A4 in points: 210 mm / 25.4 x 72 is about 595, and 297 mm gives about 842. Another paper
        // size on the way through CUPS would show here.
        QVERIFY(run(QStringLiteral("pdfinfo"), {printed}).contains(QStringLiteral("595 x 842")));

        // cups-pdf's text is Type 3 glyphs that pdftotext cannot read: compare pictures instead,
        // box by box, with our own PDF of the same pages.
        QTemporaryDir dir;
        const QString ours = dir.filePath(QStringLiteral("ours.pdf"));
        QVERIFY2(DocumentFiles::write(doc, ours, &error), qPrintable(error));
        for (int p = 0; p < 2; ++p) {
            // The index p counts from 0 and the renderer's pages from 1. The prefixes a and b keep
            // the two pictures of a page in separate files.
            const QImage expected = render(ours, p + 1, dir.filePath(QStringLiteral("a%1").arg(p)));
            const QImage actual =
                render(printed, p + 1, dir.filePath(QStringLiteral("b%1").arg(p)));
            // Boxes are scaled by each picture's own width, so a comparison only means something
            // if both have the same size.
            QCOMPARE(actual.size(), expected.size());
            int boxes = 0;
            for (const PageItem &item : doc.pages[p].items) {
                // Only text in this one font and rectangles are compared; other items are skipped.
                const bool number = item.kind == ItemKind::Text &&
                                    item.font.family.name() == QLatin1String("Trazolin");
                if (!number && item.kind != ItemKind::Rect)
                    continue;
                // Thin brackets are grown to whole pixels on both sides.
                const QRectF box = item.rect.adjusted(-10, -10, 10, 10);
                const double a = ink(expected, box), b = ink(actual, box);
                // Both pictures must agree on whether the box holds any ink, and differ by less
                // than a tenth of its area. Shares of 0.30 and 0.25 pass; 0.02 against 0.005
                // fails, because something has vanished although the difference is small.
                QVERIFY2((a > 0.01) == (b > 0.01) && std::abs(a - b) < 0.1,
                         qPrintable(
                             QStringLiteral("page %1, \"%2\" at %3,%4: ink %5 printed, %6 expected")
                                 .arg(p + 1)
                                 .arg(item.text())
                                 .arg(item.rect.x())
                                 .arg(item.rect.y())
                                 .arg(b)
                                 .arg(a)));
                ++boxes;
            }
            // Guards against an empty success: if the filter above matched nothing, the loop would
            // pass without comparing a single box.
            QVERIFY(boxes > 20);
        }
        // The output lies outside the temporary directory, so it has to be deleted by hand. A
        // failed check returns earlier and leaves the file there to be looked at.
        QFile::remove(printed);
    }
};

QTEST_MAIN(TestDocumentPrinter)
#include "tst_documentprinter.moc"
