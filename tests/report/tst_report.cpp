/*
 * Runs the report generator with small handlers that stand in for a data source and checks the
 * resulting documents: which callbacks run and in what order, how rows break into pages, where
 * items land and which controls are left out. Most tests build a Fixture, whose handlers write
 * into the report's own labels just before the bands holding them print, so the text found on a
 * page shows when each callback ran. Coordinates are tenths of a millimetre. Control rectangles
 * are relative to their band, while the printed items are relative to the page.
 */
#include "report/BandGeometry.h"
#include "report/Report.h"
#include "report/ReportLabel.h"
#include "report/ReportMemo.h"
#include "report/ReportShape.h"

#include <QTest>

#include <stdexcept>

using namespace cuentas;

namespace {

// A report whose detail band shows the row number, driven by a handler that delivers a given
// number of rows and logs every event: "N+" / "N-" for a data call entered with MoreData true or
// false, "S" for a page start.
struct Fixture {
    Report report;
    ReportLabel *row = nullptr;
    ReportLabel *page = nullptr;
    QStringList log;
    int rows = 0;
    // Counts up across generations and is not reset by generate(), so a test that generates twice
    // must set it back to 0 to get the same rows again.
    int delivered = 0;

    Fixture(int rowCount, double detailTenths)
        : rows(rowCount) {
        // Counts as 156, so below the top margin of 100 the detail bands start at 256.
        report.pageHeader().setHeight(Length::tenths(156.104));
        report.detail().setHeight(Length::tenths(detailTenths));
        page = report.pageHeader().addLabel(QStringLiteral("page"), QRectF(13.2, 31.8, 500, 45));
        row = report.detail().addLabel(QStringLiteral("row"), QRectF(20, 40, 200, 90));
        // Both handlers capture this, so a Fixture has to stay at the address where it was
        // constructed.
        report.setNeedDataHandler([this](bool &MoreData) {
            // Logged before MoreData is overwritten, because the value on entry is what tells the
            // first call from the later ones.
            log << (MoreData ? QStringLiteral("N+") : QStringLiteral("N-"));
            MoreData = delivered < rows;
            // The caption is left alone on the call that ends the data. With two rows the calls
            // set "1" and "2", and the third only answers false.
            if (MoreData)
                row->setCaption(QString::number(++delivered));
        });
        report.setStartPageHandler([this] {
            log << QStringLiteral("S");
            // The header prints after this handler, so it already carries the new page's number.
            page->setCaption(QStringLiteral("page %1").arg(report.pageNumber()));
        });
    }
};

// The row numbers a page shows, with the top of each row's label.
QList<QPair<int, double>> rowsOn(const Page &page) {
    QList<QPair<int, double>> rows;
    for (const PageItem &item : page.items) {
        // The header label is told apart only by its text. Any other item counts as a row, and one
        // without a number would appear as row 0.
        if (!item.text().startsWith(QLatin1String("page")))
            rows.append({item.text().toInt(), item.rect.top()});
    }
    return rows;
}

} // namespace

class tst_Report : public QObject {
    Q_OBJECT

private slots:
    void protocol_data();
    void protocol();
    void firstCallEndsTheData();
    void rowsPerPage_data();
    void rowsPerPage();
    void itemsInPageCoordinates();
    void controlsPrintWhatTheyHoldWhenTheBandPrints();
    void invisibleControlsAddNothing();
    void whiteControlsStillCoverWhatLiesUnder();
    void memoText();
    void handlerErrorEndsTheGeneration();
    void bandTallerThanThePage();
};

void tst_Report::protocol_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("detail");
    QTest::addColumn<QString>("expected");

    // The first call fetches row 1 before any page exists, then the page starts. The five later
    // calls fetch rows 2 to 5 and learn that the data has ended.
    QTest::newRow("one sheet") << 5 << 508.0 << QStringLiteral("N+ S N- N- N- N- N-");
    // Row 6 is fetched while page 1 is still current and only then found not to fit, so its call
    // is logged before the second S. After it come rows 7 to 10 and the closing call.
    QTest::newRow("two sheets") << 10 << 508.0
                                << QStringLiteral("N+ S N- N- N- N- N- S N- N- N- N- N-");
    QTest::newRow("two-column, row 5 opens page 2")
        << 5 << 582.083 << QStringLiteral("N+ S N- N- N- N- S N-");
    QTest::newRow("one row") << 1 << 508.0 << QStringLiteral("N+ S N-");
}

void tst_Report::protocol() {
    QFETCH(int, rows);
    QFETCH(double, detail);
    QFETCH(QString, expected);

    Fixture f(rows, detail);
    const Document document = f.report.generate();
    QCOMPARE(f.log.join(QLatin1Char(' ')), expected);
    // One call per row, plus the one that answers that there are no more.
    QCOMPARE(f.log.count(QStringLiteral("N+")) + f.log.count(QStringLiteral("N-")), rows + 1);
    QCOMPARE(document.pages.size(), f.log.count(QStringLiteral("S")));
    // The page number counts only while a generation is running and returns to 0 afterwards.
    QCOMPARE(f.report.pageNumber(), 0);

    // Every page has its header with its own number, printed after its page start.
    for (qsizetype i = 0; i < document.pages.size(); ++i)
        QCOMPARE(document.pages[i].items.first().text(), QStringLiteral("page %1").arg(i + 1));
}

// When the very first call clears MoreData no page is started, so not even a header prints. The
// document still carries its title and paper size.
void tst_Report::firstCallEndsTheData() {
    Fixture f(0, 508);
    f.report.setTitle(QStringLiteral("Impresion de divisiones"));
    const Document document = f.report.generate();
    QVERIFY(document.pages.isEmpty());
    QCOMPARE(f.log, QStringList{QStringLiteral("N+")});
    QCOMPARE(document.title, QStringLiteral("Impresion de divisiones"));
    QCOMPARE(document.paper, QSizeF(2100, 2970));
}

void tst_Report::rowsPerPage_data() {
    QTest::addColumn<double>("detail");
    QTest::addColumn<int>("perPage");

    // The header ends at 256; the bottom margin leaves 2870; heights count to the nearest tenth.
    QTest::newRow("three-column band") << 508.0 << 5;
    // Four bands end at 256 + 4 × 582 = 2584; a fifth would end at 3166, past 2870.
    QTest::newRow("two-column band") << 582.083 << 4;
    QTest::newRow("522.4 counts as 522: five end at 2866") << 522.4 << 5;
    QTest::newRow("522.6 counts as 523: five would end at 2871") << 522.6 << 4;
    // Ends at exactly 256 + 2614 = 2870, which shows that a band touching the bottom limit still
    // fits.
    QTest::newRow("whole page but the header") << 2614.0 << 1;
}

void tst_Report::rowsPerPage() {
    QFETCH(double, detail);
    QFETCH(int, perPage);

    // Three full pages and one row over, so the breaks are checked repeatedly and the last page is
    // a partial one. With 5 per page that is 16 rows on 4 pages.
    const int rows = 3 * perPage + 1;
    Fixture f(rows, detail);
    const Document document = f.report.generate();
    QCOMPARE(document.pages.size(), 4);
    // Bands stack by the rounded height. At 582.083 the unrounded value would put the fourth row
    // 0.249 too low.
    const int band = int(std::lround(detail));
    // Where the solucionario looks for the bands.
    const BandGeometry bands(f.report.pageSetup(), f.report.pageHeader().height(),
                             f.report.detail().height());
    int expectedRow = 1;
    for (const Page &page : document.pages) {
        const auto shown = rowsOn(page);
        QCOMPARE(shown.size(), page == document.pages.last() ? 1 : perPage);
        for (int k = 0; k < shown.size(); ++k) {
            QCOMPARE(shown[k].first, expectedRow++);
            // Top margin, header, the bands above and the label's own top. For the second 582
            // band: 100 + 156 + 582 + 40 = 878.
            QCOMPARE(shown[k].second, 100.0 + 156 + k * band + 40);
            // Ties BandGeometry to the printed output, so a change to the layout in only one of
            // the two fails here.
            QCOMPARE(shown[k].second, bands.detailTop(k) + 40);
        }
    }
}

void tst_Report::itemsInPageCoordinates() {
    Fixture f(1, 508);
    // Expected at 100 + 264.6 across and 256 + 45 down. It comes last in the page's items because
    // controls print in the order they were added.
    f.report.detail().addShape(QStringLiteral("shape"), QRectF(264.6, 45, 5.3, 87.3));
    const Document document = f.report.generate();
    QCOMPARE(document.pages.size(), 1);
    const QList<PageItem> &items = document.pages[0].items;
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0].rect, QRectF(113.2, 131.8, 500, 45));
    QCOMPARE(items[1].rect, QRectF(120, 296, 200, 90));
    QCOMPARE(items[2].kind, ItemKind::Rect);
    QCOMPARE(items[2].rect, QRectF(364.6, 301, 5.3, 87.3));
}

void tst_Report::controlsPrintWhatTheyHoldWhenTheBandPrints() {
    Report report;
    report.detail().setHeight(Length::tenths(508));
    ReportLabel *label = report.detail().addLabel(QStringLiteral("label"), QRectF(0, 0, 100, 50));
    ReportShape *shape = report.detail().addShape(QStringLiteral("shape"), QRectF(0, 60, 100, 5));
    int call = 0;
    // Three rows of two items each. The pen turns red in the third call, before the third band
    // prints, so items[3] from the second row must stay black while items[5] is red. Printed items
    // therefore have to hold copies of the control's state, not refer to the control.
    report.setNeedDataHandler([&](bool &MoreData) {
        ++call;
        // The second row changes nothing: it must print what the first left.
        if (call == 1)
            label->setCaption(QStringLiteral("uno"));
        if (call == 3)
            shape->setPen(Qt::red);
        MoreData = call <= 3;
    });
    const Document document = report.generate();
    QCOMPARE(document.pages.size(), 1);
    const QList<PageItem> &items = document.pages[0].items;
    QCOMPARE(items.size(), 6);
    QCOMPARE(items[2].text(), QStringLiteral("uno"));
    QCOMPARE(items[3].pen, QColor(Qt::black));
    QCOMPARE(items[5].pen, QColor(Qt::red));
    QCOMPARE(items[5].brush, QColor(Qt::black));
}

// The controls at the top left overlap one another, yet none prints, since an omitted control
// leaves nothing for the next one to cover. The two that must print sit lower down, clear of them.
void tst_Report::invisibleControlsAddNothing() {
    Report report;
    ReportBand &band = report.detail();
    band.setHeight(Length::tenths(508));
    band.addLabel(QStringLiteral("empty opaque white"), QRectF(0, 0, 10, 10));
    band.addLabel(QStringLiteral("empty transparent"), QRectF(0, 0, 10, 10))
        ->setBackground(Background::Transparent);
    ReportShape *white = band.addShape(QStringLiteral("white shape"), QRectF(0, 0, 10, 10));
    white->setPen(Qt::white);
    white->setBrush(Qt::white);
    band.addMemo(QStringLiteral("empty memo"), QRectF(0, 0, 10, 10));
    // These show something on a white band, and must print.
    ReportLabel *yellow = band.addLabel(QStringLiteral("empty yellow"), QRectF(0, 20, 10, 10));
    yellow->setBackgroundColour(Qt::yellow);
    // The brush alone is white; the outline keeps its default black and so remains visible.
    ReportShape *outline = band.addShape(QStringLiteral("white inside"), QRectF(0, 40, 10, 10));
    outline->setBrush(Qt::white);

    bool first = true;
    // Delivers exactly one row: the first call answers true and the second false.
    report.setNeedDataHandler([&](bool &MoreData) {
        MoreData = first;
        first = false;
    });
    const Document document = report.generate();
    QCOMPARE(document.pages.size(), 1);
    const QList<PageItem> &items = document.pages[0].items;
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0].background, QColor(Qt::yellow));
    QVERIFY(items[0].opaque);
    QCOMPARE(items[1].kind, ItemKind::Rect);
    QCOMPARE(items[1].brush, QColor(Qt::white));
}

void tst_Report::whiteControlsStillCoverWhatLiesUnder() {
    // White on a white band shows nothing by itself, but it hides what was printed before.
    Report report;
    ReportBand &band = report.detail();
    band.setHeight(Length::tenths(508));
    band.addLabel(QStringLiteral("number"), QRectF(0, 0, 100, 50))
        ->setCaption(QStringLiteral("999"));
    band.addShape(QStringLiteral("bracket"), QRectF(200, 0, 10, 100));
    band.addLabel(QStringLiteral("empty over the number"), QRectF(50, 0, 100, 50));
    ReportShape *white =
        band.addShape(QStringLiteral("white over the bracket"), QRectF(190, 40, 30, 20));
    white->setPen(Qt::white);
    white->setBrush(Qt::white);
    // Empty and white like the label over the number, but with nothing printed beneath it, so it
    // is the one control of the five that is dropped.
    band.addLabel(QStringLiteral("empty beside both"), QRectF(300, 0, 100, 50));

    bool first = true;
    report.setNeedDataHandler([&](bool &MoreData) {
        MoreData = first;
        first = false;
    });
    const Document document = report.generate();
    QCOMPARE(document.pages.size(), 1);
    const QList<PageItem> &items = document.pages[0].items;
    QCOMPARE(items.size(), 4);
    QVERIFY(items[2].opaque);
    QVERIFY(items[2].text().isEmpty());
    // The 50 across becomes 150 with the left margin. The top of 200 is the top margin of 100 plus
    // the header, whose height this test leaves as it was.
    QCOMPARE(items[2].rect, QRectF(150, 200, 100, 50));
    QCOMPARE(items[3].kind, ItemKind::Rect);
    QCOMPARE(items[3].brush, QColor(Qt::white));
}

// Spaces at the ends and in runs survive unchanged. Null text gives no lines rather than one empty
// line, "\r\n" counts as a single break, and a final newline closes the last line without opening
// another. text() joins the lines with "\n" and adds none at the end.
void tst_Report::memoText() {
    ReportMemo memo(QStringLiteral("memo"), QRectF());
    memo.setText(QStringLiteral(" ~ 9(0)  1(0) "));
    QCOMPARE(memo.lines(), QStringList{QStringLiteral(" ~ 9(0)  1(0) ")});
    memo.setText(QString());
    QVERIFY(memo.lines().isEmpty());
    memo.setText(QStringLiteral("a\r\nb\n"));
    QCOMPARE(memo.lines(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    memo.addLine(QStringLiteral("c"));
    QCOMPARE(memo.text(), QStringLiteral("a\nb\nc"));
    memo.clear();
    QVERIFY(memo.lines().isEmpty());
}

void tst_Report::handlerErrorEndsTheGeneration() {
    Fixture f(3, 508);
    bool fail = true;
    f.report.setStartPageHandler([&] {
        if (fail)
            throw std::runtime_error("page start failed");
    });
    // The exception has to come out of generate() unchanged, with the page number already put back
    // to 0.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, f.report.generate());
    QCOMPARE(f.report.pageNumber(), 0);

    // The report is usable again, and a generation started from inside one yields nothing.
    fail = false;
    // The failed run had already taken row 1 before its page start threw.
    f.delivered = 0;
    // Starts at -1 so that the 0 checked below can only come from the nested call having run.
    int nestedPages = -1;
    f.report.setStartPageHandler([&] { nestedPages = int(f.report.generate().pages.size()); });
    QCOMPARE(f.report.generate().pages.size(), 1);
    QCOMPARE(nestedPages, 0);
}

// At 3000 the band is taller than the 2970 paper and can never fit. It must still print, one row
// to a page, because breaking until there was room would never end.
void tst_Report::bandTallerThanThePage() {
    Fixture f(2, 3000);
    const Document document = f.report.generate();
    QCOMPARE(document.pages.size(), 2);
}

QTEST_MAIN(tst_Report)
#include "tst_report.moc"
