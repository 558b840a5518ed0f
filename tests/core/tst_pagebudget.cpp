/*
 * Checks how many rows of problems fit on a page. bandPixels turns the height of a band, in tenths
 * of a millimetre, into whole pixels at a given resolution; filasPorPagina takes the print-zone
 * length and the header and detail heights in pixels and gives the number of rows. The first table
 * pins the rounding, the second the row counts of the four sheets.
 */
#include "core/PageBudget.h"
#include "core/Sheet.h"

#include <QTest>

using namespace cuentas;

class tst_PageBudget : public QObject {
    Q_OBJECT

private slots:
    void bandPixels_data();
    void bandPixels();
    void budget_data();
    void budget();
};

void tst_PageBudget::bandPixels_data() {
    QTest::addColumn<double>("tenths");
    QTest::addColumn<int>("ppi");
    QTest::addColumn<int>("pixels");

    // An inch is 254 tenths of a millimetre, so 156.104 * 96 / 254 gives 59 pixels.
    QTest::newRow("header 96") << 156.104 << 96 << 59;
    QTest::newRow("three-column detail 96") << 508.0 << 96 << 192;
    QTest::newRow("two-column detail 96") << 582.083 << 96 << 220;
    QTest::newRow("header 120") << 156.104 << 120 << 74;
    QTest::newRow("three-column detail 120") << 508.0 << 120 << 240;
    QTest::newRow("two-column detail 120") << 582.083 << 120 << 275;
    // These heights come to 2.5 and 3.5 pixels. Both rows are needed: rounding halves up would
    // give 3 and 4, rounding them down 2 and 3.
    QTest::newRow("tie goes to even, down") << 2.5 * 254 / 96 << 96 << 2;
    QTest::newRow("tie goes to even, up") << 3.5 * 254 / 96 << 96 << 4;
}

void tst_PageBudget::bandPixels() {
    QFETCH(double, tenths);
    QFETCH(int, ppi);
    QFETCH(int, pixels);
    // The namespace must be written out, because the plain name would find this slot.
    QCOMPARE(cuentas::bandPixels(tenths, ppi), pixels);
}

void tst_PageBudget::budget_data() {
    QTest::addColumn<int>("ppi");
    QTest::addColumn<int>("largo_zona");
    QTest::addColumn<int>("threeColumn");
    QTest::addColumn<int>("twoColumn");

    // The edges of every step, print-zone length in tenths of a millimetre.
    const struct {
        int mm, three, two;
    } steps[] = {{350, 6, 5}, {310, 5, 4}, {297, 5, 4}, {275, 5, 4}, {274, 4, 4},
                 {248, 4, 4}, {247, 4, 3}, {218, 4, 3}, {217, 3, 3}, {182, 3, 3},
                 {181, 3, 2}, {160, 3, 2}, {159, 2, 2}, {138, 2, 2}, {137, 2, 1},
                 {122, 2, 1}, {121, 1, 1}, {0, 1, 1},   {-99, 1, 1}};
    // Lengths go in as tenths, so 297 mm is 2970. The last two steps show that a zero or negative
    // length still gives one row.
    for (const auto &step : steps)
        QTest::addRow("%d mm", step.mm) << 96 << step.mm * 10 << step.three << step.two;
    // Exact edges of the three-column sheets, in tenths.
    QTest::newRow("2747") << 96 << 2747 << 5 << 4;
    QTest::newRow("2746") << 96 << 2746 << 4 << 4;
    // The steps are uneven: 2747 - 2171 and 2171 - 1595 are both 576, but 1595 - 1211 is 384.
    QTest::newRow("2171") << 96 << 2171 << 4 << 3;
    QTest::newRow("2170") << 96 << 2170 << 3 << 3;
    QTest::newRow("1595") << 96 << 1595 << 3 << 2;
    QTest::newRow("1594") << 96 << 1594 << 2 << 2;
    QTest::newRow("1211") << 96 << 1211 << 2 << 1;
    QTest::newRow("1210") << 96 << 1210 << 1 << 1;
    // A finer screen would lose rows that fit: why the program always uses 96.
    QTest::newRow("297 mm at 120 ppi") << 120 << 2970 << 4 << 3;
}

void tst_PageBudget::budget() {
    QFETCH(int, ppi);
    QFETCH(int, largo_zona);
    QFETCH(int, threeColumn);
    QFETCH(int, twoColumn);
    auto budget = [&](Sheet sheet) {
        const SheetConstants &c = sheetConstants(sheet);
        return filasPorPagina(largo_zona, cuentas::bandPixels(c.headerTenths, ppi),
                              cuentas::bandPixels(c.detailTenths, ppi));
    };
    QCOMPARE(budget(Sheet::Informe0), threeColumn);
    QCOMPARE(budget(Sheet::Informe1), threeColumn);
    QCOMPARE(budget(Sheet::Informe2), threeColumn);
    QCOMPARE(budget(Sheet::Informe3), twoColumn);
}

QTEST_APPLESS_MAIN(tst_PageBudget)
#include "tst_pagebudget.moc"
