#include "core/DesignedDraw.h"
#include "core/DesignedLayout.h"
#include "core/SheetSettings.h"
#include "key/TextMetrics.h"
#include "report/Fonts.h"
#include "report/Length.h"
#include "sheets/SheetDescription.h"
#include "sheets/SheetForm.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetTitle.h"

#include <QGuiApplication>
#include <QTest>

using namespace cuentas;

Q_DECLARE_METATYPE(cuentas::DivisionChoices)

namespace {

// Whether a number of that many nines keeps inside the box, set as the sheets set it.
bool holds(const QRectF &box, const QString &family, int figures) {
    const FontSpec font{family, 22, true};
    const double ems = TextMetrics::advance(font, QString(figures, QLatin1Char('9')));
    return (ems + TextMetrics::kRounding) * Length::pt(22).toTenths() <= box.width();
}

// The same for a text as the sheet writes it, commas and all.
bool holdsText(const QRectF &box, const QString &family, const QString &text) {
    const FontSpec font{family, 22, true};
    const double ems = TextMetrics::advance(font, text);
    return (ems + TextMetrics::kRounding) * Length::pt(22).toTenths() <= box.width();
}

// The widest number of so many whole figures and decimals: 99,99.
QString widest(int figures, int decimals) {
    QString text(figures, QLatin1Char('9'));
    if (decimals > 0)
        text += QLatin1Char(',') + QString(decimals, QLatin1Char('9'));
    return text;
}

WorksheetRequest designed(const DivisionChoices &choices, int hojas = 2) {
    return {std::string(kDesignedKind), {hojas}, 48213u, choices};
}

} // namespace

class tst_DesignedSheet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::load(); }
    void chosenSheetHoldsTheLargestNumbers();
    void chosenSheetHoldsDecimalNumbers();
    void decimalTitlesFit();
    void sheets_data();
    void sheets();
    void requestsRefused();
};

// For every dividend and divisor the dialog allows, the sheet chosen holds them in every column;
// a fixed kind's sheet that holds one figure less is never chosen for more.
void tst_DesignedSheet::chosenSheetHoldsTheLargestNumbers() {
    for (int dividend = 1; dividend <= kMaxDividendFigures; ++dividend) {
        for (int divisor = 1; divisor <= std::min(dividend, kMaxDivisorFigures); ++divisor) {
            for (int quotient : {1, 5, 6}) {
                const Sheet sheet = designedSheet(dividend, divisor, quotient);
                const QString where =
                    QStringLiteral("%1 : %2, sheet %3").arg(dividend).arg(divisor).arg(int(sheet));
                for (const ColumnLayout &column : sheetDescription(sheet).detail.columns) {
                    QVERIFY2(holds(column.dividendo, column.dividendoFamily, dividend),
                             qPrintable(where));
                    QVERIFY2(holds(column.divisor, QStringLiteral("Trazolin"), divisor),
                             qPrintable(where));
                }
            }
        }
    }
    // Three problems a row while they fit: the first three-column sheet holds no more.
    const ColumnLayout &first = sheetDescription(Sheet::Informe1).detail.columns.front();
    QVERIFY(!holds(first.dividendo, first.dividendoFamily, 5));
    QCOMPARE(designedSheet(5, 1, 5), Sheet::Informe2);
    QCOMPARE(designedSheet(4, 4, 1), Sheet::Informe3);
    QCOMPARE(designedSheet(5, 5, 1), Sheet::WideTwoColumn);
}

// With decimals too, the comma measured in every box's own face.
void tst_DesignedSheet::chosenSheetHoldsDecimalNumbers() {
    for (int dd = 0; dd <= kMaxDividendDecimals; ++dd) {
        for (int dv = 0; dv <= kMaxDivisorDecimals; ++dv) {
            for (int dividend = 1; dividend <= kMaxDividendFigures; ++dividend) {
                for (int divisor = 1; divisor <= kMaxDivisorFigures; ++divisor) {
                    DivisionChoices c{divisor, {}, {dividend, dividend}, Restos::Mezcladas};
                    c.decimales_dividendo = dd;
                    c.decimales_divisor = dv;
                    if (!c.hasDecimals() || !limitsBroken(c).empty())
                        continue;
                    const DesignedDraw draw(c);
                    if (!draw.possible())
                        continue;
                    const Sheet sheet = designedSheet(draw);
                    const QString where = QStringLiteral("%1 : %2, sheet %3")
                                              .arg(widest(dividend, dd), widest(divisor, dv))
                                              .arg(int(sheet));
                    for (const ColumnLayout &column : sheetDescription(sheet).detail.columns) {
                        QVERIFY2(holdsText(column.dividendo, column.dividendoFamily,
                                           widest(dividend, dd)),
                                 qPrintable(where));
                        QVERIFY2(holdsText(column.divisor, QStringLiteral("Trazolin"),
                                           widest(divisor, dv)),
                                 qPrintable(where));
                    }
                }
            }
        }
    }
}

// The longest title of a choice with decimals keeps to its box, at a smaller size.
void tst_DesignedSheet::decimalTitlesFit() {
    DivisionChoices c{2, {}, {2, 3}, Restos::ConResto, true, 3, 2, 3};
    QVERIFY(limitsBroken(c).empty());
    const QString title = QString::fromStdString(choicesTitle(c));
    const double size = SheetTitle::pointSize(title);
    QVERIFY(size < SheetTitle::kPointSize);
    QVERIFY2(SheetTitle::width(title, size) <= titleBox().width(), qPrintable(title));
    const QString shorter =
        QString::fromStdString(choicesTitle({1, {}, {2, 2}, Restos::Mezcladas, false, 2, 0, 0}));
    QCOMPARE(SheetTitle::pointSize(shorter), SheetTitle::kPointSize);
}

void tst_DesignedSheet::sheets_data() {
    QTest::addColumn<DivisionChoices>("choices");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("rows"); // of problems on a sheet of a full print zone
    QTest::newRow("entre 7") << DivisionChoices{0, {{7, 7}}, {4, 4}, Restos::Exactas}
                             << int(Sheet::Informe1) << 5;
    QTest::newRow("2-9, 5 cifras")
        << DivisionChoices{0, {{2, 9}}, {5, 5}, Restos::ConResto} << int(Sheet::Informe2) << 5;
    QTest::newRow("3 cifras, 7 cifras, ceros")
        << DivisionChoices{3, {}, {7, 7}, Restos::Mezcladas, true} << int(Sheet::Informe3) << 4;
    QTest::newRow("5 cifras, 6 cifras")
        << DivisionChoices{5, {}, {6, 6}, Restos::ConResto} << int(Sheet::WideTwoColumn) << 4;
    QTest::newRow("5 cifras, 9 cifras, exactas, ceros")
        << DivisionChoices{5, {}, {9, 9}, Restos::Exactas, true} << int(Sheet::WideTwoColumn) << 4;
    QTest::newRow("entre 1, 9 cifras") << DivisionChoices{0, {{1, 1}}, {9, 9}, Restos::Mezcladas}
                                       << int(Sheet::TallTwoColumn) << 2;
    // With decimals: the comma in the boxes, the numbers read back from the sheet exactly.
    QTest::newRow("43,96 : 14") << DivisionChoices{2, {}, {2, 2}, Restos::Exactas, false, 2, 0, 0}
                                << int(Sheet::Informe2) << 5;
    QTest::newRow("47,25 : 3,5") << DivisionChoices{1,     {}, {2, 2}, Restos::Mezcladas,
                                                    false, 2,  1,      0}
                                 << int(Sheet::Informe2) << 5;
    QTest::newRow("0,5; 1,5; 2,5, milésimas")
        << DivisionChoices{0, {{5, 5}, {15, 15}, {25, 25}}, {3, 3}, Restos::ConResto, true, 0, 1, 3}
        << int(Sheet::TallTwoColumn) << 2;
}

// A designed sheet: every problem obeys the choice, in the rows and columns of its sheet, under
// the choice's title; the series keeps the choice; the same series draws the same sheets.
void tst_DesignedSheet::sheets() {
    QFETCH(DivisionChoices, choices);
    QFETCH(int, sheet);
    QFETCH(int, rows);
    const SheetSettings settings = sheetSettings(designed(choices, 3));
    QCOMPARE(int(settings.sheet), sheet);
    SheetForm form(settings);
    const Document document = form.generate(48213u);
    QCOMPARE(document.pages.size(), 3);
    QVERIFY(document.series);
    QCOMPARE(document.series->request.kind, std::string("a-medida"));
    QCOMPARE(document.series->request.choices, std::optional<DivisionChoices>(choices));
    const int columns = sheetConstants(Sheet(sheet)).columns;
    for (const SheetProblems &page : document.series->sheets) {
        int filled = 0;
        for (const std::vector<Problem> &row : page.rows) {
            if (row.empty())
                continue;
            ++filled;
            QCOMPARE(int(row.size()), columns);
            for (const Problem &p : row)
                QVERIFY2(obeys(choices, p),
                         qPrintable(QStringLiteral("%1 : %2").arg(p.dividendo).arg(p.divisor)));
        }
        QCOMPARE(filled, rows);
    }
    const QString title = QString::fromStdString(choicesTitle(choices));
    QVERIFY(form.QRLabel_titulo);
    QCOMPARE(form.QRLabel_titulo->caption(), title);
    QCOMPARE(form.QuickReport1.title(), title);
    for (const Page &page : document.pages) {
        const auto shown = std::ranges::find_if(
            page.items, [&](const PageItem &item) { return item.text() == title; });
        QVERIFY(shown != page.items.end());
    }
    QCOMPARE(SheetForm(settings).generate(48213u), document);
    QVERIFY(SheetForm(settings).generate(48214u).series != document.series);
}

void tst_DesignedSheet::requestsRefused() {
    WorksheetRequest request = designed(DivisionChoices{0, {{11, 11}}, {1, 1}, Restos::Mezcladas});
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, sheetSettings(request));
    request.choices.reset();
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, sheetSettings(request));
    request = designed(DivisionChoices{});
    request.kind = "1-cifra";
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, sheetSettings(request));
    // A fixed kind's sheets carry no choice and no title.
    request.choices.reset();
    SheetForm fixed(sheetSettings(request));
    QVERIFY(!fixed.QRLabel_titulo);
    QVERIFY(!fixed.generate(1u).series->request.choices);
}

QTEST_MAIN(tst_DesignedSheet)
#include "tst_designedsheet.moc"
