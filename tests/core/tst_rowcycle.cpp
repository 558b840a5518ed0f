/*
 * Runs RowCycle through whole print runs and checks the rows it hands out, the solutions memo and
 * the problems it keeps for the answer key. The helper run() plays the report engine: startRun
 * once, then needData for each row, with startPage after the first row of a group has been
 * fetched. It returns a copy of the row after each call, so the tests look at the finished run and
 * not at the cycle while it works. All tests share one stream of draws, and its state decides
 * which problems come out.
 */
#include "core/Draws.h"
#include "core/RowCycle.h"
#include "core/SheetSettings.h"
#include "core/WorksheetKinds.h"

#include <QTest>

#include <regex>

using namespace cuentas;

namespace {

struct Call {
    RowControls row;
    bool moreData;
};

// Only the kind, the page count and the zone length differ between tests; the rest of the settings
// comes from the kind.
SheetSettings settingsFor(std::string_view kindId, int32_t n_paginas,
                          int32_t largo_zona = kLargoZonaA4) {
    return sheetSettings({.kind = std::string(kindId),
                          .page = {.n_paginas = n_paginas, .largo_zona = largo_zona},
                          .semilla = {}});
}

// The stream the cycles of these tests draw from, seeded before each test.
Draws draws;

// Drives the cycle as the report engine does: calls until the data ends, with a page start
// before the first row of every group (the engine's page break puts one group on each page).
std::vector<Call> run(RowCycle &cycle, const SheetSettings &s, bool soluciones = true,
                      int maxCalls = 100000) {
    PageRequest page = s.request.page;
    page.soluciones = soluciones;
    std::vector<Call> calls;
    // One row object serves the whole run, as each needData call writes over it. That is why the
    // calls keep copies.
    RowControls row(cycle.constants().columns);
    cycle.startRun();
    // maxCalls ends the loop if the cycle does not, and also lets a test stop a run in the middle
    // of a group.
    for (int i = 0; i < maxCalls; ++i) {
        const bool more = cycle.needData(row, s.parametros, page, draws);
        // The row is stored before the end is tested, so the result holds one call more than the
        // rows printed.
        calls.push_back({row, more});
        if (!more)
            break;
        // With five rows in a group this starts a page after calls 0, 5 and 10. The closing call
        // has already left the loop and starts no page.
        if (i % cycle.constants().filas_por_grupo == 0)
            cycle.startPage(page);
    }
    return calls;
}

int itemCount(const std::string &line) {
    // An item is a quotient with its remainder in brackets and a space on both sides. Neighbours
    // have two spaces between them, so " ~ 15(1)  3(0)  71(4) " counts as three; with a single
    // shared space the second would be missed.
    const std::regex item(R"( -?\d+\(\d+\) )");
    return int(std::distance(std::sregex_iterator(line.begin(), line.end(), item),
                             std::sregex_iterator()));
}

bool filled(const RowControls &row) {
    for (const auto &caption : row.dividendos)
        if (caption.empty())
            return false;
    return row.bracketPen == PenColour::Black;
}

// Not simply the opposite of filled: the captions must all be empty and the brackets white, so a
// half-filled row is neither.
bool blank(const RowControls &row) {
    for (int c = 0; c < row.columns(); ++c)
        if (!row.dividendos[c].empty() || !row.divisores[c].empty())
            return false;
    return row.bracketPen == PenColour::White;
}

} // namespace

class tst_RowCycle : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test and before each row of its table, so no result depends
    // on which tests ran earlier.
    void init() { draws.sembrar_aleatorio(11u); }
    void rowsGroupsAndMemo_data();
    void rowsGroupsAndMemo();
    void solutionsOff();
    void endOfDataCallDrawsARowAndIsNotPrinted();
    void twoColumnExactPlaces_data();
    void twoColumnExactPlaces();
    void secondRunStartsClean();
    void negativeCountGivesNoRows();
};

void tst_RowCycle::rowsGroupsAndMemo_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("n_paginas");
    QTest::addColumn<int>("largo_zona");
    QTest::addColumn<int>("filledPerGroup");

    QTest::newRow("exact, 1 sheet") << QStringLiteral("inicio-1") << 1 << 2970 << 5;
    QTest::newRow("one digit, 2 sheets") << QStringLiteral("1-cifra") << 2 << 2970 << 5;
    QTest::newRow("two digits, 99 sheets") << QStringLiteral("2-cifras") << 99 << 2970 << 5;
    QTest::newRow("two columns, 3 sheets") << QStringLiteral("3-cifras") << 3 << 2970 << 4;
    QTest::newRow("budget 4 of 5") << QStringLiteral("1-cifra") << 2 << 2500 << 4;
    QTest::newRow("budget 1 of 5") << QStringLiteral("inicio-2") << 2 << 0 << 1;
    QTest::newRow("budget 3 of 4") << QStringLiteral("mas-3-cifras") << 2 << 2000 << 3;
    // The zone has room for six rows, but a group on this sheet has only five.
    QTest::newRow("budget 6, behaves as 5") << QStringLiteral("2-cifras-dificil") << 2 << 3500 << 5;
}

void tst_RowCycle::rowsGroupsAndMemo() {
    QFETCH(QString, kind);
    QFETCH(int, n_paginas);
    QFETCH(int, largo_zona);
    QFETCH(int, filledPerGroup);
    const WorksheetKind &k = *findWorksheetKind(kind.toStdString());
    RowCycle cycle(k.sheet);
    const int perGroup = cycle.constants().filas_por_grupo;
    const int columns = cycle.constants().columns;

    const std::vector<Call> calls = run(cycle, settingsFor(k.id, n_paginas, largo_zona));
    // Rows past the budget still count, as blank ones: two sheets of five rows give ten rows and
    // eleven calls, whatever the budget.
    const int rows = n_paginas * perGroup;
    QCOMPARE(int(calls.size()), rows + 1);
    QVERIFY(!calls.back().moreData);

    for (int r = 0; r < rows; ++r) {
        const RowControls &row = calls[r].row;
        QVERIFY(calls[r].moreData);
        const int inGroup = r % perGroup;
        QVERIFY2(inGroup < filledPerGroup ? filled(row) : blank(row),
                 qPrintable(QString::number(r)));
        // Only the last row of a group carries the memo, even when that row is blank, and it holds
        // the solutions of the whole group. With a budget of 4 and three columns that is 12 items.
        if (inGroup == perGroup - 1) {
            QCOMPARE(int(row.memo.size()), 1);
            QCOMPARE(itemCount(row.memo[0]), filledPerGroup * columns);
        } else {
            QVERIFY(row.memo.empty());
        }
    }

    // The problems kept for the answer key are the printed rows' captions, sheet by sheet; the
    // row drawn by the end-of-data call is not among them.
    const std::vector<SheetProblems> &sheets = cycle.problemas();
    QCOMPARE(int(sheets.size()), n_paginas);
    for (int r = 0; r < rows; ++r) {
        // With five rows to a group, row 7 is sheet 1, row 2, both counted from 0. A blank row
        // keeps an empty entry, so the positions still agree.
        const std::vector<Problem> &kept = sheets[r / perGroup].rows[r % perGroup];
        const RowControls &row = calls[r].row;
        QCOMPARE(int(kept.size()), blank(row) ? 0 : columns);
        for (int c = 0; c < int(kept.size()); ++c) {
            QCOMPARE(std::to_string(kept[c].dividendo), row.dividendos[c]);
            QCOMPARE(std::to_string(kept[c].divisor), row.divisores[c]);
        }
    }
    for (const SheetProblems &sheet : sheets)
        QCOMPARE(int(sheet.rows.size()), perGroup);
}

void tst_RowCycle::solutionsOff() {
    RowCycle cycle(Sheet::Informe1);
    for (const Call &call : run(cycle, settingsFor("1-cifra", 3), false))
        QVERIFY(call.row.memo.empty());
}

void tst_RowCycle::endOfDataCallDrawsARowAndIsNotPrinted() {
    RowCycle cycle(Sheet::Informe0);
    const std::vector<Call> calls = run(cycle, settingsFor("inicio-1", 1));
    QCOMPARE(int(calls.size()), 6);
    QVERIFY(filled(calls.back().row)); // drawn, though the engine never prints it
    QVERIFY(calls.back().row.memo.empty());
    // The closing call leaves the counters at 0, and the solutions hold only the three items of
    // the row it drew.
    QCOMPARE(cycle.fila_actual(), 0);
    QCOMPARE(cycle.fila_grupo(), 0);
    QCOMPARE(itemCount(cycle.soluciones()), 3);
}

void tst_RowCycle::twoColumnExactPlaces_data() {
    QTest::addColumn<int>("largo_zona");
    QTest::addColumn<QString>("firstGroup"); // exact places "row.column", 1-based
    QTest::addColumn<QString>("laterGroups");

    QTest::newRow("budget 4") << 2970 << QStringLiteral("2.2 4.1") << QStringLiteral("2.1 3.2");
    // A shorter budget leaves the pattern alone and only blanks the lower rows: with three rows
    // the place 4.1 is lost and 2.2 stays.
    QTest::newRow("budget 3") << 2000 << QStringLiteral("2.2") << QStringLiteral("2.1 3.2");
    QTest::newRow("budget 2") << 1500 << QStringLiteral("2.2") << QStringLiteral("2.1");
    QTest::newRow("budget 1") << 1000 << QString() << QString();
}

void tst_RowCycle::twoColumnExactPlaces() {
    QFETCH(int, largo_zona);
    QFETCH(QString, firstGroup);
    QFETCH(QString, laterGroups);

    // Exact problems have the quotient 1000; the free ones cannot reach it.
    SheetSettings s;
    s.request.page = {.n_paginas = 3, .largo_zona = largo_zona};
    Parameters &p = s.parametros;
    p.dividendo_min = 100;
    p.dividendo_max_1 = p.dividendo_max_2 = 999;
    // The divisor can only be 100 and the exact quotient only 1000, as cociente_max is exclusive,
    // so an exact dividend is 100 * 1000 = 100000. Free dividends stop at 999.
    p.divisor_min = p.divisor_max_1 = p.divisor_max_2 = 100;
    p.cociente_min = 1000;
    p.cociente_max = 1001;

    RowCycle cycle(Sheet::Informe3);
    for (int runs = 0; runs < 2; ++runs) { // a following run starts with the first pattern again
        const std::vector<Call> calls = run(cycle, s);
        // Three groups of four rows and the closing call.
        QCOMPARE(int(calls.size()), 13);
        for (int group = 0; group < 3; ++group) {
            QStringList exact;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 2; ++c)
                    if (calls[group * 4 + r].row.dividendos[c] == "100000")
                        exact << QStringLiteral("%1.%2").arg(r + 1).arg(c + 1);
            QCOMPARE(exact.join(u' '), group == 0 ? firstGroup : laterGroups);
        }
    }
}

void tst_RowCycle::secondRunStartsClean() {
    const SheetSettings p = settingsFor("3-cifras", 2);
    RowCycle fresh(Sheet::Informe3);
    draws.sembrar_aleatorio(5u);
    const std::vector<Call> expected = run(fresh, p);

    // A run that stopped in the middle of a group, as a cancelled one would.
    RowCycle reused(Sheet::Informe3);
    // Three calls leave the first group unfinished, with its counters and solutions part of the
    // way. startRun has to clear them.
    run(reused, settingsFor("3-cifras", 9, 1000), true, 3);
    // The stopped run used up draws, so the stream goes back to the same seed before the two runs
    // are compared.
    draws.sembrar_aleatorio(5u);
    const std::vector<Call> again = run(reused, p);

    QCOMPARE(again.size(), expected.size());
    for (size_t i = 0; i < again.size(); ++i) {
        QCOMPARE(again[i].row.dividendos, expected[i].row.dividendos);
        QCOMPARE(again[i].row.memo, expected[i].row.memo);
    }
}

void tst_RowCycle::negativeCountGivesNoRows() {
    RowCycle cycle(Sheet::Informe1);
    // Repeated because the single call of an empty run must leave nothing behind that gives the
    // next one a row.
    for (int runs = 0; runs < 3; ++runs) {
        const std::vector<Call> calls = run(cycle, settingsFor("1-cifra", -5));
        QCOMPARE(int(calls.size()), 1);
        QVERIFY(!calls[0].moreData);
        QVERIFY(cycle.problemas().empty());
    }
    // ...and the sheet still works afterwards.
    QCOMPARE(int(run(cycle, settingsFor("1-cifra", 1)).size()), 6);
}

QTEST_APPLESS_MAIN(tst_RowCycle)
#include "tst_rowcycle.moc"
