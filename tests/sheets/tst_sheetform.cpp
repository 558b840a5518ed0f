/*
 * Generates worksheets through a SheetForm and reads the pages back by position alone, so that
 * what is printed can be held against the settings and against the series kept for the answer key.
 * readPage sorts a page's items into header, detail rows and foot and pairs the numbers into
 * problems; solutionsOf then works the solutions out afresh from those problems. The seed tests
 * depend on the order of runs, because a run without a seed carries on the form's own stream from
 * where the run before it stopped.
 */
#include "core/Draws.h"
#include "core/SheetSettings.h"
#include "core/WorksheetKinds.h"
#include "sheets/SheetFoot.h"
#include "sheets/SheetForm.h"

#include <QRegularExpression>
#include <QTest>

using namespace cuentas;

namespace {

// One detail row of a generated page, told apart by position.
struct Row {
    QList<Problem> problems;
    int brackets = 0;
    QStringList memo;
    bool empty() const { return problems.isEmpty() && brackets == 0 && memo.isEmpty(); }
};

// A page read back: rows has one entry for each row the sheet has room for, so a row left blank is
// present and empty rather than missing.
struct SheetPage {
    QStringList header;
    QList<Row> rows;
    QStringList foot; // under the last row: the line that names the key page
};

// Band heights in tenths of a millimetre. The two-column band is laid out as 582.083, but the lost
// fraction adds up to only 0.25 by the fourth row, far less than the space above a row's first
// control, so no item changes row.
double detailHeight(Sheet sheet) {
    return sheet == Sheet::Informe3 ? 582 : 508;
}
int rowsPerGroup(Sheet sheet) {
    return sheet == Sheet::Informe3 ? 4 : 5;
}

// Positions are page points in tenths of a millimetre. The detail starts at about 256: 100 of
// margin and 156.1 of header band. The result copies texts and numbers, so it doesn't depend on
// the page afterwards.
SheetPage readPage(const Page &page, Sheet sheet) {
    SheetPage result;
    result.rows.resize(rowsPerGroup(sheet));
    QList<QList<const PageItem *>> numbers(rowsPerGroup(sheet));
    for (const PageItem &item : page.items) {
        if (item.rect.top() < 256) {
            result.header << item.text();
            continue;
        }
        // This has to come before the row is worked out, since the foot lies under the last row
        // and is not part of the grid of bands.
        if (item.rect.top() >= SheetFoot::box().top()) {
            result.foot << item.text();
            continue;
        }
        // A number in the second row of a three-column sheet has its top near 256.1 + 508 + 39.7 =
        // 803.8, and (803.8 - 256) / 508 = 1.08 gives index 1.
        const int k = int((item.rect.top() - 256) / detailHeight(sheet));
        if (k >= result.rows.size())
            qFatal("item below the last row");
        Row &row = result.rows[k];
        if (item.kind == ItemKind::Rect) {
            // Only shapes black in both line and fill count as bracket lines; a rectangle of
            // another colour is passed over and doesn't become a number.
            if (item.pen == QColor(Qt::black) && item.brush == QColor(Qt::black))
                ++row.brackets;
        } else if (item.kind == ItemKind::Memo) {
            row.memo = item.lines;
        } else {
            numbers[k].append(&item);
        }
    }
    // The numbers of a row are put in order from left to right, so the order in which the form
    // emits them doesn't matter. They then alternate dividend, divisor: on the two-column sheet
    // the left edges 5.29, 48.15, 93.13 and 135.47 mm make two pairs.
    for (int k = 0; k < numbers.size(); ++k) {
        std::sort(numbers[k].begin(), numbers[k].end(),
                  [](auto a, auto b) { return a->rect.left() < b->rect.left(); });
        for (int i = 0; i + 1 < numbers[k].size(); i += 2)
            result.rows[k].problems.append(
                {numbers[k][i]->text().toInt(), numbers[k][i + 1]->text().toInt()});
    }
    return result;
}

// The solution items a group's problems give, in order.
QString solutionsOf(const QList<Row> &rows) {
    // The spacing matters because the memo is compared as a whole string. A row with 17 by 5 and 8
    // by 4 gives " ~ 3(2)  2(0) ": the mark opens each row, and two spaces part its problems. A
    // blank row adds nothing.
    QString text;
    for (const Row &row : rows) {
        for (int i = 0; i < row.problems.size(); ++i) {
            const Problem &p = row.problems[i];
            text += QStringLiteral("%1%2(%3) ")
                        .arg(i == 0 ? QStringLiteral(" ~ ") : QStringLiteral(" "))
                        .arg(p.dividendo / p.divisor)
                        .arg(p.dividendo % p.divisor);
        }
    }
    return text;
}

// The seed is left empty, so the pages belong to a numbered series only when a test hands a seed
// to generate. The default zone of 2970 is the height of A4 in tenths of a millimetre.
SheetSettings settingsFor(const char *kindId, int hojas, int largo = 2970, bool soluciones = true) {
    return sheetSettings(
        {.kind = kindId,
         .page = {.n_paginas = hojas, .largo_zona = largo, .soluciones = soluciones},
         .semilla = {}});
}

} // namespace

class tst_SheetForm : public QObject {
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void withoutSolutions();
    void snapshotOfTheSettings();
    void sameSeedSamePages();
    void noPagesForNoSheets_data();
    void noPagesForNoSheets();
    void twoColumnExactPlacesPerRun();
};

// The expected rows agree with the zone divided by the band height, rounded down, but at least one
// and at most what the sheet has room for: 2500 / 508 gives 4, 2000 / 582 gives 3, and a zone of 0
// still gives 1.
void tst_SheetForm::pages_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("hojas");
    QTest::addColumn<int>("largo");
    QTest::addColumn<int>("filled");

    QTest::newRow("exact one digit, 1 sheet") << QStringLiteral("inicio-1") << 1 << 2970 << 5;
    QTest::newRow("one digit, 2 sheets") << QStringLiteral("1-cifra") << 2 << 2970 << 5;
    QTest::newRow("two digits, 3 sheets") << QStringLiteral("2-cifras") << 3 << 2970 << 5;
    QTest::newRow("two-column, 3 sheets") << QStringLiteral("3-cifras") << 3 << 2970 << 4;
    QTest::newRow("print zone 250 mm, three columns")
        << QStringLiteral("1-cifra-dificil") << 2 << 2500 << 4;
    QTest::newRow("print zone 250 mm, two columns")
        << QStringLiteral("mas-3-cifras") << 2 << 2500 << 4;
    QTest::newRow("print zone 200 mm, two columns")
        << QStringLiteral("mas-3-cifras") << 2 << 2000 << 3;
    QTest::newRow("print zone 0, one row a sheet") << QStringLiteral("inicio-2") << 2 << 0 << 1;
}

void tst_SheetForm::pages() {
    QFETCH(QString, kind);
    QFETCH(int, hojas);
    QFETCH(int, largo);
    QFETCH(int, filled);

    const SheetSettings settings = settingsFor(qPrintable(kind), hojas, largo);
    const auto form = createSheetForm(settings);
    const Document document = form->generate();
    QCOMPARE(document.pages.size(), hojas);
    const int columns = settings.sheet == Sheet::Informe3 ? 2 : 3;
    // What the answer key is made from: exactly the problems the pages show, row by row.
    QVERIFY(document.series);
    QCOMPARE(document.series->request.kind, kind.toStdString());
    QCOMPARE(int(document.series->sheets.size()), hojas);

    for (int index = 0; index < document.pages.size(); ++index) {
        const Page &page = document.pages[index];
        const SheetPage sheet = readPage(page, settings.sheet);
        const SheetProblems &kept = document.series->sheets[std::size_t(index)];
        // The series keeps an entry for the blank rows too, each of them empty, which is why the
        // sizes match even when filled is smaller than the number of rows.
        QCOMPARE(int(kept.rows.size()), int(sheet.rows.size()));
        for (int k = 0; k < sheet.rows.size(); ++k)
            QCOMPARE(
                QList<Problem>(kept.rows[std::size_t(k)].begin(), kept.rows[std::size_t(k)].end()),
                sheet.rows[k].problems);
        QCOMPARE(sheet.header.size(), 2);
        QVERIFY(sheet.header[0].startsWith(QLatin1String("Nombre:")));
        QCOMPARE(sheet.header[1], QStringLiteral("velarmo"));
        // No seed was given, so the foot bears the sheet's place and no series number.
        QCOMPARE(sheet.foot,
                 QStringList{QStringLiteral("Hoja %1 de %2").arg(index + 1).arg(hojas)});

        const int last = int(sheet.rows.size()) - 1;
        for (int k = 0; k <= last; ++k) {
            const Row &row = sheet.rows[k];
            if (k < filled) {
                QCOMPARE(row.problems.size(), columns);
                QCOMPARE(row.brackets, 2 * columns);
            } else {
                // A blank row shows nothing of its problems, brackets included.
                QVERIFY(row.problems.isEmpty());
                QCOMPARE(row.brackets, 0);
            }
            if (k < last)
                QVERIFY(row.memo.isEmpty());
        }
        // The group's line, on its last row even when that row is blank.
        QCOMPARE(sheet.rows[last].memo, QStringList{solutionsOf(sheet.rows.mid(0, filled))});
        // A count that doesn't lean on solutionsOf: one bracketed remainder for each problem, so 5
        // filled rows of 3 columns need 15.
        QCOMPARE(sheet.rows[last].memo.first().count(QLatin1Char('(')), filled * columns);
    }
}

void tst_SheetForm::withoutSolutions() {
    const auto form = createSheetForm(settingsFor("2-cifras-dificil", 2, 2970, false));
    for (const Page &page : form->generate().pages) {
        for (const PageItem &item : page.items)
            QVERIFY(item.kind != ItemKind::Memo);
    }
}

void tst_SheetForm::snapshotOfTheSettings() {
    // A later draw of the same form uses its own settings, whatever others do meanwhile.
    SheetSettings settings = settingsFor("inicio-1", 1);
    // The form is made before the settings are changed below, so it must still give one page with
    // its solutions, not three without.
    const auto form = createSheetForm(settings);
    settings.request.page.n_paginas = 3;
    settings.request.page.soluciones = false;
    const auto other = createSheetForm(settingsFor("1-cifra", 2));
    QCOMPARE(other->generate().pages.size(), 2);

    const Document again = form->generate();
    QCOMPARE(again.pages.size(), 1);
    const SheetPage page = readPage(again.pages[0], Sheet::Informe0);
    QCOMPARE(page.rows.last().memo.size(), 1);
    for (const Row &row : page.rows) {
        for (const Problem &p : row.problems) {
            QVERIFY(p.divisor >= 1 && p.divisor <= 9);
            QCOMPARE(p.dividendo % p.divisor, 0);
            QVERIFY(p.dividendo / p.divisor >= 1 && p.dividendo / p.divisor <= 9);
        }
    }
}

void tst_SheetForm::sameSeedSamePages() {
    const auto form = createSheetForm(settingsFor("2-cifras", 2));
    const Document first = form->generate(1234);
    // Run straight after the seeded one, so it continues that stream; the last check of this test
    // repeats the same pair of runs to get the same pages.
    const Document goesOn = form->generate();
    QCOMPARE(form->generate(1234), first);
    QVERIFY(goesOn != first);
    QCOMPARE(goesOn.pages.size(), first.pages.size());
    // A series is the seed kept beside its pages; a draw that went on has none.
    QCOMPARE(first.series->request.semilla, std::optional<std::uint32_t>(1234));
    QVERIFY(!goesOn.series->request.semilla);
    // Each sheet's foot names its series, or only its place where there is none.
    for (qsizetype k = 0; k < first.pages.size(); ++k) {
        QCOMPARE(first.pages[k].items.last().text(),
                 QStringLiteral("Hoja %1 de 2 \u00B7 Serie 1234").arg(k + 1));
        QCOMPARE(goesOn.pages[k].items.last().text(), QStringLiteral("Hoja %1 de 2").arg(k + 1));
    }
    // The sheet's stream is its own: another sheet drawing in between shifts nothing.
    const auto other = createSheetForm(settingsFor("2-cifras", 2));
    // Seeding again puts this form back where it stood before goesOn was drawn. The other form
    // then draws both with and without a seed before this one continues.
    form->generate(1234);
    other->generate(99);
    other->generate();
    QCOMPARE(form->generate(), goesOn);
}

void tst_SheetForm::noPagesForNoSheets_data() {
    QTest::addColumn<int>("hojas");
    QTest::newRow("none") << 0;
    QTest::newRow("negative") << -1;
}

void tst_SheetForm::noPagesForNoSheets() {
    // Every run, not only the first, and a later good run is not disturbed.
    QFETCH(int, hojas);
    const auto form = createSheetForm(settingsFor("1-cifra", hojas));
    QVERIFY(form->generate().pages.isEmpty());
    QVERIFY(form->generate().pages.isEmpty());
    QCOMPARE(createSheetForm(settingsFor("1-cifra", 1))->generate().pages.size(), 1);
}

void tst_SheetForm::twoColumnExactPlacesPerRun() {
    // Exact problems: row 2 column 2 and row 4 column 1 on a run's first sheet, row 2 column 1
    // and row 3 column 2 on the others; every run starts with the first pattern again.
    const auto form = createSheetForm(settingsFor("3-cifras", 3));
    // The second run on the same form shows that the pattern for first sheets comes back, instead
    // of going on from the third sheet.
    for (int run = 0; run < 2; ++run) {
        const Document document = form->generate();
        QCOMPARE(document.pages.size(), 3);
        for (int p = 0; p < 3; ++p) {
            const SheetPage page = readPage(document.pages[p], Sheet::Informe3);
            // Pairs of row and column counted from zero, so {1, 1} is row 2 column 2 and {3, 0} is
            // row 4 column 1.
            const QList<QPair<int, int>> exact = p == 0 ? QList<QPair<int, int>>{{1, 1}, {3, 0}}
                                                        : QList<QPair<int, int>>{{1, 0}, {2, 1}};
            for (const auto &[row, column] : exact) {
                const Problem &problem = page.rows[row].problems[column];
                QCOMPARE(problem.dividendo % problem.divisor, 0);
                const int q = problem.dividendo / problem.divisor;
                QVERIFY2(q >= 100 && q <= 998, qPrintable(QString::number(q)));
            }
        }
        // Both positions are back at zero after a full run, which is what lets the next run begin
        // with the first pattern.
        QCOMPARE(form->rowCycle().fila_actual(), 0);
        QCOMPARE(form->rowCycle().problema_grupo(), 0);
    }
}

QTEST_MAIN(tst_SheetForm)
#include "tst_sheetform.moc"
