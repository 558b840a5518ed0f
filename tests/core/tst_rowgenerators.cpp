/*
 * Checks the functions that draw one row of problems. Such a function takes the parameters of a
 * kind and a stream of draws, writes the numbers as captions into RowControls, appends quotients
 * and remainders to a solutions string and, on the two-column sheet, moves an index on. The tests
 * read the captions back as numbers and check them in four ways: against the ranges of the kind,
 * against the same draws made by hand, against fixed text, and with other values of todas_exactas.
 * Each draw moves the stream on, so a change in the order of draws changes the numbers that
 * follow.
 */
#include "core/Draws.h"
#include "core/ProblemBounds.h"
#include "core/RowGenerators.h"
#include "core/Sheet.h"
#include "core/SheetSettings.h"
#include "core/WorksheetKinds.h"

#include <QTest>

#include <functional>

using namespace cuentas;

namespace {

// The bounds one column keeps to, for one kind.
struct ColumnBounds {
    // Both ends are inclusive. {10, 99, true, 1, 8, 0, 0} is an exact column with two-digit
    // divisors and quotients from 1 to 8; its dividend range is not read.
    int32_t divisorMin, divisorMax;
    bool exact;                         // drawn as divisor × quotient
    int32_t cocienteMin, cocienteMax;   // exact: quotient range, inclusive
    int32_t dividendoMin, dividendoMax; // free: dividend range, inclusive (and >= divisor when
                                        // drawn after it)
};

Parameters parametersFor(const WorksheetKind &kind) {
    return sheetSettings({.kind = std::string(kind.id), .page = {.n_paginas = 1}, .semilla = {}})
        .parametros;
}

// Works on filled rows only, since std::stoi throws on an empty caption.
std::vector<Problem> problemsOf(const RowControls &row) {
    std::vector<Problem> problems;
    for (int c = 0; c < row.columns(); ++c)
        problems.push_back({std::stoi(row.dividendos[c]), std::stoi(row.divisores[c])});
    return problems;
}

using Reference = std::function<std::vector<Problem>(Draws &draws, const Parameters &)>;

} // namespace

// QTest columns and QFETCH carry values of these types only if the types are declared as
// metatypes, and the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(ColumnBounds)
Q_DECLARE_METATYPE(Reference)

class tst_RowGenerators : public QObject {
    Q_OBJECT

private slots:
    void boundsPerKind_data();
    void boundsPerKind();
    void drawOrder_data();
    void drawOrder();
    void goldenRows();
    void todasExactasOnlyWhenOne();
};

void tst_RowGenerators::boundsPerKind_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("problemaGrupo"); // two-column sheet: the index the row starts with
    QTest::addColumn<QList<ColumnBounds>>("columns");

    // Fills the range a column does not use: the quotient range of a free column and the dividend
    // range of an exact one.
    const int32_t any = 0;
    QTest::newRow("inicio-1") << QStringLiteral("inicio-1") << 0
                              << QList<ColumnBounds>{{1, 9, true, 1, 9, any, any},
                                                     {1, 9, true, 1, 9, any, any},
                                                     {1, 9, true, 1, 9, any, any}};
    QTest::newRow("1-cifra") << QStringLiteral("1-cifra") << 0
                             << QList<ColumnBounds>{{1, 9, false, any, any, 10, 99},
                                                    {1, 9, true, 1, 9, any, any},
                                                    {1, 9, false, any, any, 10, 999}};
    QTest::newRow("1-cifra-dificil") << QStringLiteral("1-cifra-dificil") << 0
                                     << QList<ColumnBounds>{{1, 9, false, any, any, 100, 9999},
                                                            {1, 9, true, 10, 998, any, any},
                                                            {1, 9, false, any, any, 100, 99999}};
    QTest::newRow("inicio-2") << QStringLiteral("inicio-2") << 0
                              << QList<ColumnBounds>{{10, 50, true, 1, 8, any, any},
                                                     {10, 50, true, 1, 8, any, any},
                                                     {10, 50, true, 1, 8, any, any}};
    QTest::newRow("2-cifras") << QStringLiteral("2-cifras") << 0
                              << QList<ColumnBounds>{{10, 99, false, any, any, 300, 999},
                                                     {10, 99, true, 1, 8, any, any},
                                                     {10, 99, false, any, any, 300, 9999}};
    QTest::newRow("2-cifras-dificil")
        << QStringLiteral("2-cifras-dificil") << 0
        << QList<ColumnBounds>{{10, 99, false, any, any, 3000, 9999},
                               {10, 99, true, 10, 998, any, any},
                               {10, 99, false, any, any, 3000, 999999}};
    // On the two-column sheet the starting index picks the pattern: 0 leaves both columns free, 2
    // makes the second exact and 6 the first.
    QTest::newRow("3-cifras free")
        << QStringLiteral("3-cifras") << 0
        << QList<ColumnBounds>{{100, 999, false, any, any, 10000, 99999},
                               {100, 999, false, any, any, 10000, 999999}};
    QTest::newRow("3-cifras exact second")
        << QStringLiteral("3-cifras") << 2
        << QList<ColumnBounds>{{100, 999, false, any, any, 10000, 99999},
                               {100, 999, true, 100, 998, any, any}};
    QTest::newRow("mas-3-cifras exact first")
        << QStringLiteral("mas-3-cifras") << 6
        << QList<ColumnBounds>{{1000, 9999, true, 1000, 9998, any, any},
                               {1000, 99999, false, any, any, 10000, 9999999}};
}

void tst_RowGenerators::boundsPerKind() {
    QFETCH(QString, kind);
    QFETCH(int, problemaGrupo);
    QFETCH(QList<ColumnBounds>, columns);
    const WorksheetKind &k = *findWorksheetKind(kind.toStdString());
    const Parameters p = parametersFor(k);
    const SheetConstants &sheet = sheetConstants(k.sheet);
    // The loop below indexes the problems by the columns of the table, so the two counts must
    // agree first.
    QCOMPARE(qsizetype(sheet.columns), columns.size());

    Draws draws(123u);
    // Holds the largest exact quotient seen in each column. Only narrow ranges are checked against
    // it at the end: 3000 rows are sure enough to reach the top of 1 to 9, but could miss the top
    // of 10 to 998.
    std::vector<int32_t> highestQuotient(columns.size(), 0);
    for (int i = 0; i < 3000; ++i) {
        RowControls row(sheet.columns);
        std::string soluciones;
        // Set again for each row, because the two-column sheet moves it on and the next row would
        // get another pattern.
        int32_t index = problemaGrupo;
        sheet.generateRow(p, draws, row, soluciones, index);
        // The two-column sheet adds one for each of its two problems; the others leave the index
        // as it was.
        QCOMPARE(index, problemaGrupo + (k.sheet == Sheet::Informe3 ? 2 : 0));

        std::string expectedSolutions;
        const std::vector<Problem> problems = problemsOf(row);
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const ColumnBounds &b = columns[c];
            const Problem &problem = problems[c];
            const std::int32_t D = problem.dividendo;
            const std::int32_t d = problem.divisor;
            // What the key accepts of a stored problem is what the sheet draws.
            QVERIFY(ProblemBounds::of(k).holds(int(c), problem));
            QVERIFY(d >= b.divisorMin && d <= b.divisorMax);
            if (b.exact) {
                QCOMPARE(D % d, 0);
                QVERIFY2(D / d >= b.cocienteMin && D / d <= b.cocienteMax,
                         qPrintable(QStringLiteral("%1 / %2").arg(D).arg(d)));
                highestQuotient[c] = std::max(highestQuotient[c], D / d);
            } else {
                // A free dividend may not fall below its divisor, or the quotient would be 0. This
                // matters in the second column of mas-3-cifras: with the divisor 87643 the lower
                // limit is 87643 and not 10000.
                QVERIFY2(D >= std::max(b.dividendoMin, d) && D <= b.dividendoMax,
                         qPrintable(QStringLiteral("%1 / %2").arg(D).arg(d)));
            }
            // Builds the text the solutions must have, with a tilde before the first item only.
            // The row 46/3 3/1 643/9 gives " ~ 15(1)  3(0)  71(4) ".
            expectedSolutions +=
                (c == 0 ? " ~ " : " ") + std::to_string(D / d) + '(' + std::to_string(D % d) + ") ";
        }
        QCOMPARE(soluciones, expectedSolutions);
    }
    // Exact quotients reach the top of their range but never cociente_max itself.
    for (qsizetype c = 0; c < columns.size(); ++c)
        if (columns[c].exact && columns[c].cocienteMax - columns[c].cocienteMin < 100)
            QCOMPARE(highestQuotient[c], columns[c].cocienteMax);
}

// Each sheet's row against the same draws made one by one in the documented order.
void tst_RowGenerators::drawOrder_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("problemaGrupo"); // the index the row starts with
    QTest::addColumn<Reference>("reference");

    QTest::newRow("exact one-digit")
        << QStringLiteral("inicio-1") << 0 << Reference([](Draws &draws, const Parameters &p) {
               std::vector<Problem> row;
               for (int c = 0; c < 3; ++c) {
                   // The divisor is drawn first, as problema_exacto needs it to make the dividend.
                   const int32_t d = draws.divisor_una_cifra();
                   row.push_back({draws.problema_exacto(d, p).dividendo, d});
               }
               return row;
           });
    QTest::newRow("one-digit") << QStringLiteral("1-cifra") << 0
                               << Reference([](Draws &draws, const Parameters &p) {
                                      std::vector<Problem> row;
                                      // The free columns of this sheet draw the dividend first and
                                      // the divisor second, the other way round from the exact
                                      // column between them. The lowest dividend is 10 and the
                                      // highest divisor 9, so the dividend needs no check against
                                      // the divisor.
                                      int32_t D =
                                          draws.aleatorio_entre(p.dividendo_min, p.dividendo_max_1);
                                      row.push_back({D, draws.divisor_una_cifra()});
                                      const int32_t d = draws.divisor_una_cifra();
                                      row.push_back({draws.problema_exacto(d, p).dividendo, d});
                                      D = draws.aleatorio_entre(p.dividendo_min, p.dividendo_max_2);
                                      row.push_back({D, draws.divisor_una_cifra()});
                                      return row;
                                  });
    QTest::newRow("two-digit")
        << QStringLiteral("2-cifras") << 0 << Reference([](Draws &draws, const Parameters &p) {
               std::vector<Problem> row;
               // Here the divisor comes first in all three columns, because dividendo_entre takes
               // it as an argument and has to keep the dividend from falling below it.
               int32_t d = draws.aleatorio_entre(p.divisor_min, p.divisor_max_1);
               row.push_back({draws.dividendo_entre(p.dividendo_min, p.dividendo_max_1, d), d});
               d = draws.aleatorio_entre(p.divisor_min, p.divisor_max_1);
               row.push_back({draws.problema_exacto(d, p).dividendo, d});
               d = draws.aleatorio_entre(p.divisor_min, p.divisor_max_1);
               // The third column takes its top from dividendo_max_3, while the divisor keeps to
               // divisor_max_1 as in the other columns.
               row.push_back({draws.dividendo_entre(p.dividendo_min, p.dividendo_max_3, d), d});
               return row;
           });
    QTest::newRow("two-digit, all exact")
        << QStringLiteral("inicio-2") << 0 << Reference([](Draws &draws, const Parameters &p) {
               std::vector<Problem> row;
               for (int c = 0; c < 3; ++c) {
                   // With all columns exact the outer ones go through problema_exacto too, and the
                   // divisor range is the same for the three.
                   const int32_t d = draws.aleatorio_entre(p.divisor_min, p.divisor_max_1);
                   row.push_back({draws.problema_exacto(d, p).dividendo, d});
               }
               return row;
           });
    QTest::newRow("two-column")
        << QStringLiteral("mas-3-cifras") << 0 << Reference([](Draws &draws, const Parameters &p) {
               std::vector<Problem> row;
               int32_t d = draws.aleatorio_entre(p.divisor_min, p.divisor_max_1);
               row.push_back({draws.dividendo_entre(p.dividendo_min, p.dividendo_max_1, d), d});
               // The second column has its own tops for divisor and dividend but shares the lower
               // limits with the first.
               d = draws.aleatorio_entre(p.divisor_min, p.divisor_max_2);
               row.push_back({draws.dividendo_entre(p.dividendo_min, p.dividendo_max_2, d), d});
               return row;
           });
    QTest::newRow("two-column, exact second")
        << QStringLiteral("3-cifras") << 2 << Reference([](Draws &draws, const Parameters &p) {
               std::vector<Problem> row;
               int32_t d = draws.aleatorio_entre(p.divisor_min, p.divisor_max_1);
               row.push_back({draws.dividendo_entre(p.dividendo_min, p.dividendo_max_1, d), d});
               d = draws.aleatorio_entre(p.divisor_min, p.divisor_max_2);
               // Only the way the dividend is made changes in an exact place; the divisor is still
               // drawn up to divisor_max_2.
               row.push_back({draws.problema_exacto(d, p).dividendo, d});
               return row;
           });
    QTest::newRow("two-column, exact first")
        << QStringLiteral("mas-3-cifras") << 6 << Reference([](Draws &draws, const Parameters &p) {
               std::vector<Problem> row;
               int32_t d = draws.aleatorio_entre(p.divisor_min, p.divisor_max_1);
               // The exact place is now in the first column, and the second is drawn free with its
               // usual limits.
               row.push_back({draws.problema_exacto(d, p).dividendo, d});
               d = draws.aleatorio_entre(p.divisor_min, p.divisor_max_2);
               row.push_back({draws.dividendo_entre(p.dividendo_min, p.dividendo_max_2, d), d});
               return row;
           });
}

void tst_RowGenerators::drawOrder() {
    QFETCH(QString, kind);
    QFETCH(int, problemaGrupo);
    QFETCH(Reference, reference);
    const WorksheetKind &k = *findWorksheetKind(kind.toStdString());
    const Parameters p = parametersFor(k);
    const SheetConstants &sheet = sheetConstants(k.sheet);

    Draws draws;
    // Several seeds are tried because two different orders of drawing could agree by chance on one
    // of them.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        draws.sembrar_aleatorio(seed);
        RowControls row(sheet.columns);
        std::string soluciones;
        int32_t index = problemaGrupo;
        sheet.generateRow(p, draws, row, soluciones, index);

        // Puts the stream back to where the sheet's function began, so that the reference sees the
        // same draws. Without it the reference would go on from where that row ended.
        draws.sembrar_aleatorio(seed);
        const std::vector<Problem> expected = reference(draws, p);
        const std::vector<Problem> actual = problemsOf(row);
        for (size_t c = 0; c < expected.size(); ++c) {
            QCOMPARE(actual[c].dividendo, expected[c].dividendo);
            QCOMPARE(actual[c].divisor, expected[c].divisor);
        }
    }
}

// Pinned to a seed and approved once by hand; any change to the draws shows here.
const char kGolden[] =
    "inicio-1: 42/7 3/3 9/3 = ~ 6(0)  1(0)  3(0) \n"
    "1-cifra: 46/3 3/1 643/9 = ~ 15(1)  3(0)  71(4) \n"
    "1-cifra-dificil: 807/6 180/3 17673/3 = ~ 134(3)  60(0)  5891(0) \n"
    "inicio-2: 33/11 78/13 248/31 = ~ 3(0)  6(0)  8(0) \n"
    "2-cifras: 860/46 258/43 9643/73 = ~ 18(32)  6(0)  132(7) \n"
    "2-cifras-dificil: 7643/46 20213/41 361139/43 = ~ 166(7)  493(0)  8398(25) \n"
    "3-cifras: 62860/807 476641/643 = ~ 77(721)  741(178) \n"
    "mas-3-cifras: 862860/6946 1476641/87643 = ~ 124(1556)  16(74353) \n";

void tst_RowGenerators::goldenRows() {
    std::string lines;
    // The text is put together in the order of worksheetKinds(), so adding, removing or moving a
    // kind changes it even when the draws stay the same.
    for (const WorksheetKind &kind : worksheetKinds()) {
        // Each kind starts a stream of its own from the same seed, so a change in the draws of one
        // kind does not alter the lines of the others.
        Draws draws(7u);
        const SheetConstants &sheet = sheetConstants(kind.sheet);
        RowControls row(sheet.columns);
        std::string soluciones;
        // Starting at 0, the two-column kinds show their pattern with both places free, which is
        // why remainders such as 16(74353) appear in both columns.
        int32_t index = 0;
        sheet.generateRow(parametersFor(kind), draws, row, soluciones, index);
        lines += std::string(kind.id) + ':';
        for (const Problem &problem : problemsOf(row))
            lines +=
                ' ' + std::to_string(problem.dividendo) + '/' + std::to_string(problem.divisor);
        // The solutions begin and end with a space, hence the space before each line end in the
        // expected text.
        lines += " =" + soluciones + '\n';
    }
    QCOMPARE(QString::fromStdString(lines), QString::fromLatin1(kGolden));
}

void tst_RowGenerators::todasExactasOnlyWhenOne() {
    // In this kind the outer columns are normally free and the middle one is exact, so a remainder
    // can only come from the outer ones.
    Parameters p = parametersFor(*findWorksheetKind("2-cifras"));
    // Only the value 1 may make all columns exact. A plain test for non-zero would take 2 and -1
    // for yes as well.
    for (int32_t value : {0, 2, -1}) {
        p.todas_exactas = value;
        Draws draws(99u);
        bool anyRemainder = false;
        for (int i = 0; i < 50; ++i) {
            RowControls row;
            std::string soluciones;
            int32_t index = 0;
            generateRowInforme2(p, draws, row, soluciones, index);
            // One remainder in the fifty rows is enough. If the value had turned the outer columns
            // exact, all would be 0 and the flag would stay false.
            for (const Problem &problem : problemsOf(row))
                anyRemainder |= problem.dividendo % problem.divisor != 0;
        }
        QVERIFY(anyRemainder);
    }
}

QTEST_APPLESS_MAIN(tst_RowGenerators)
#include "tst_rowgenerators.moc"
