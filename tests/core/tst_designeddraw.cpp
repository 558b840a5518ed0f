/*
 * Checks that problems drawn from a teacher's choice of divisors, dividend figures, remainders,
 * quotient zeros and decimals obey that choice. The oracles at the top redo each division from the
 * fields of the choice and the problem, so that the draw is not judged by its own rules alone.
 * With them the tests draw thousands of problems from fixed seeds, count small choices by trying
 * all their divisions, and look at repeats within a set. Others pin the reasons given for
 * impossible choices, the values taken from the random stream and the bounds of stored sheets.
 */
#include "core/DecimalDivision.h"
#include "core/DesignedDraw.h"
#include "core/ProblemBounds.h"
#include "core/RepeatNotice.h"
#include "core/ZeroFigures.h"

#include <QTest>

#include <map>
#include <set>
#include <string>

using namespace cuentas;

Q_DECLARE_METATYPE(cuentas::DivisionChoices)
Q_DECLARE_METATYPE(cuentas::LugarCero)

namespace {

// The 0 in first place says that the divisor comes from the list, not from a number of figures.
// The ranges count in the divisor's last decimal: with one decimal asked, {5, 25} runs from 0,5 to
// 2,5.
DivisionChoices listed(std::vector<NumberRange> divisores, NumberRange figures, Restos restos,
                       bool ceros = false) {
    return {0, std::move(divisores), figures, restos, ceros};
}

// Here the list stays empty. When decimals are added, the figures asked are those of the whole
// part, so 0,4 is a divisor of one figure.
DivisionChoices byFigures(int cifras, NumberRange figures, Restos restos, bool ceros = false) {
    return {cifras, {}, figures, restos, ceros};
}

// Works on its own copy. Both fields are set, because the place is looked at just when zeros are
// asked for.
DivisionChoices zeroAt(DivisionChoices choices, LugarCero lugar) {
    choices.ceros_en_cociente = true;
    choices.lugar_cero = lugar;
    return choices;
}

// Where the quotient's figures have a 0, read from its text alone.
bool zeroIn(std::int64_t quotient, LugarCero lugar) {
    // The first figure is left out, as a number above 0 never starts with a 0. For 0 itself the
    // tail is empty and no place matches.
    const std::string text = std::to_string(quotient);
    const std::string tail = text.substr(1);
    switch (lugar) {
    case LugarCero::EnMedio:
        // A 0 counts as in the middle when a figure other than 0 comes right after it: 1001 has
        // one, 1100 has none. Comparing i + 1 with the size, not i with the size less 1, keeps an
        // empty tail from wrapping around.
        for (std::size_t i = 0; i + 1 < tail.size(); ++i) {
            if (tail[i] == '0' && tail[i + 1] != '0')
                return true;
        }
        return false;
    case LugarCero::AlFinal:
        return text.size() > 1 && text.back() == '0';
    case LugarCero::Cualquiera:
        break;
    }
    // Reached for Cualquiera, where a 0 in the middle or at the end will do: both 101 and 110
    // pass.
    return tail.find('0') != std::string::npos;
}

// The quotient's decimals are the least asked for. brokenDecimal() expects more when the
// dividend's own decimals need them.
DivisionChoices withDecimals(DivisionChoices c, int dividendo, int divisor, int cociente) {
    c.decimales_dividendo = dividendo;
    c.decimales_divisor = divisor;
    c.decimales_cociente = cociente;
    return c;
}

// Counts characters, so the value must not be negative. 0 has one figure, which makes the whole
// part of 0,5 a dividend of one figure.
int figures(std::int64_t value) {
    return static_cast<int>(std::to_string(value).size());
}

// The decimals a value in units of `decimals` is written with: 50 in hundredths is 0,5, one.
int writtenDecimals(std::int64_t value, int decimals) {
    // 300 in hundredths goes to 30 and then to 3, with no decimals left; 125 stays at two. The
    // test on decimals also ends the loop for 0, which can be divided by 10 for ever.
    while (decimals > 0 && value % 10 == 0) {
        value /= 10;
        --decimals;
    }
    return decimals;
}

// A listed range's values step by the last decimal its ends are written with; its ends are on it.
bool onItsStep(const NumberRange &range, std::int64_t value, int decimals) {
    // From 0,5 to 2,5 the step is a tenth, and 10, the whole 1, is off it because it is written
    // without decimals. From 0,25 to 1,5 the finer end sets hundredths: 0,3 is off, while 1,5
    // stays in as an end of the range.
    const int step =
        std::max(writtenDecimals(range.from, decimals), writtenDecimals(range.to, decimals));
    return value == range.from || value == range.to || writtenDecimals(value, decimals) == step;
}

// The remainders and the zeros asked, of a quotient and its remainder worked out apart.
QString brokenQuotient(const DivisionChoices &c, const QString &what, std::int64_t cociente,
                       std::int64_t resto) {
    // An empty text means that nothing is wrong; otherwise the first rule broken is told.
    // Mezcladas passes both remainder tests.
    if (c.restos == Restos::Exactas && resto != 0)
        return what + QStringLiteral(": not exact");
    if (c.restos == Restos::ConResto && resto == 0)
        return what + QStringLiteral(": exact");
    if (c.ceros_en_cociente && !zeroIn(cociente, c.lugar_cero))
        return what + QStringLiteral(": no 0 in its place in the quotient");
    return {};
}

// The choice checked from its fields alone, without the code under test.
QString broken(const DivisionChoices &c, const Problem &p) {
    // For choices without decimals. The rules are tried in order and the text names the division
    // with the first one it breaks, which ends up in the test's output.
    const QString what = QStringLiteral("%1 : %2").arg(p.dividendo).arg(p.divisor);
    bool divisorAllowed = false;
    // By figures, a divisor of 1 is not expected from a draw, so one figure means 2 to 9. A list
    // may hold a 1 all the same, because the ranges below have no such test.
    if (c.cifras_divisor > 0)
        divisorAllowed = p.divisor > 1 && figures(p.divisor) == c.cifras_divisor;
    for (const NumberRange &range : c.divisores)
        divisorAllowed |= p.divisor >= range.from && p.divisor <= range.to;
    if (!divisorAllowed)
        return what + QStringLiteral(": divisor not allowed");
    if (p.dividendo < 1 || figures(p.dividendo) < c.cifras_dividendo.from ||
        figures(p.dividendo) > c.cifras_dividendo.to)
        return what + QStringLiteral(": dividend's figures");
    // The divisor has passed the rules above, so with ranges that start at 1 or more it is not 0
    // here. Both results are held in 64 bits, and so is the product below.
    const std::int64_t cociente = p.dividendo / p.divisor;
    const std::int64_t resto = p.dividendo % p.divisor;
    if (cociente < 1)
        return what + QStringLiteral(": quotient 0");
    if (resto >= p.divisor || std::int64_t{p.divisor} * cociente + resto != p.dividendo)
        return what + QStringLiteral(": remainder");
    return brokenQuotient(c, what, cociente, resto);
}

// An exponent of 0 or less gives 1, so scaling by no decimals changes nothing. The result is 64
// bits wide because it multiplies dividends that may fill 32 bits.
std::int64_t ten(int exponent) {
    std::int64_t value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}

// A choice with decimals checked from its fields alone: the divisor's and the dividend's
// decimals, their figures, how far the quotient goes, and the division redone in whole numbers,
// against what the worked division says.
QString brokenDecimal(const DivisionChoices &c, const Problem &p) {
    // The text shows the numbers with their commas, as 47,25 : 3,5, since 4725 : 35 would be a
    // different division.
    const QString what =
        QStringLiteral("%1 : %2").arg(QString::fromStdString(p.dividendNumber().text()),
                                      QString::fromStdString(p.divisorNumber().text()));
    const int dd = p.decimales_dividendo;
    const int dv = p.decimales_divisor;
    // The dividend must have exactly the decimals asked, so it may not end in 0: 43,90 would
    // really have one decimal, not two.
    if (dd != c.decimales_dividendo || (dd > 0 && p.dividendo % 10 == 0))
        return what + QStringLiteral(": dividend's decimals");
    // A listed divisor may be written with fewer decimals than the list's unit: 300 in hundredths
    // comes as a plain 3. By figures there is no such leeway, and in both cases a final 0 after
    // the comma is refused.
    if (dv > c.decimales_divisor || (dv > 0 && p.divisor % 10 == 0) ||
        (!c.listed() && dv != c.decimales_divisor))
        return what + QStringLiteral(": divisor's decimals");
    // By figures, 1 is left out as a whole number, but 0,1 is allowed although its field also
    // holds a 1. That is why the decimals are asked about first.
    bool divisorAllowed = false;
    if (!c.listed())
        divisorAllowed =
            (dv > 0 || p.divisor > 1) && figures(p.divisor / ten(dv)) == c.cifras_divisor;
    // Takes the divisor back to the unit of the list before comparing: a 3 without decimals, in a
    // list of hundredths, is 300 again.
    const std::int64_t listed = p.divisor * ten(c.decimales_divisor - dv);
    for (const NumberRange &range : c.divisores)
        divisorAllowed |= listed >= range.from && listed <= range.to &&
                          onItsStep(range, listed, c.decimales_divisor);
    if (!divisorAllowed)
        return what + QStringLiteral(": divisor not allowed");
    // The figures asked are those before the comma: 4396 with two decimals gives 43, two figures.
    // The decimals have been checked apart.
    const int whole = figures(p.dividendo / ten(dd));
    if (p.dividendo < 1 || whole < c.cifras_dividendo.from || whole > c.cifras_dividendo.to)
        return what + QStringLiteral(": dividend's figures");
    // The quotient has to go at least as far as the dividend's figures reach once the divisor is
    // whole. 47,25 : 3,5 is 472,5 : 35, so one decimal comes even if none was asked.
    const int dq = std::max(c.decimales_cociente, dd - dv);
    if (p.decimales_cociente != dq)
        return what + QStringLiteral(": quotient's decimals");
    // dividend × 10^dq / divisor, all in whole numbers.
    const std::int64_t num = p.dividendo * ten(dq + dv);
    // The decimals of each number go to the other side of the division. For 47,25 : 3,5 with one
    // decimal it is 472500 : 3500 = 135, read as 13,5.
    const std::int64_t den = p.divisor * ten(dd);
    const std::int64_t cociente = num / den;
    // This remainder counts in units with as many decimals as dq, dv and dd together. 65,38 : 2,21
    // to hundredths leaves 8200, and with six decimals that is the 0,0082 of the worked division.
    const std::int64_t resto = num % den;
    const std::optional<DecimalDivision> division = DecimalDivision::work(p);
    if (!division || division->cociente().scaled != cociente ||
        division->resto().scaledTo(dq + dv + dd) != resto || !division->pruebaHolds())
        return what + QStringLiteral(": worked wrong");
    // The quotient counts in its last decimal, so 2 : 40 = 0,05 is a 5 and passes. What is refused
    // is a quotient with nothing but zeros as far as it was taken.
    if (cociente < 1)
        return what + QStringLiteral(": quotient 0");
    // Past the dividend's figures, the last zero taken is needed: not exact one figure before.
    if (dq > std::max(0, dd - dv) && (num / 10) % den == 0)
        return what + QStringLiteral(": exact before its last decimal");
    // Zeros are looked for in the quotient's figures without the comma. 2,01 is read as 201 and
    // has one in the middle; 0,05 is read as 5 and has none.
    return brokenQuotient(c, what, cociente, resto);
}

} // namespace

// Each slot whose name ends in _data fills the table for the slot named without it, which then
// runs once for each row.
class tst_DesignedDraw : public QObject {
    Q_OBJECT

private slots:
    void drawsObeyEveryChoice_data();
    void drawsObeyEveryChoice();
    void decimalDrawsObeyEveryChoice_data();
    void decimalDrawsObeyEveryChoice();
    void impossibleChoicesSayWhy_data();
    void impossibleChoicesSayWhy();
    void sameSeedSameProblems();
    void drawTakesEightValues();
    void largestFigures();
    void zerosCountedAndPicked();
    void zeroPlacesCountedAndPicked_data();
    void zeroPlacesCountedAndPicked();
    void noRepeatInASet_data();
    void noRepeatInASet();
    void repeatNotice_data();
    void repeatNotice();
    void boundsOfADesignedSeries();
    void decimalChoicesCountedWhole_data();
    void decimalChoicesCountedWhole();
    void keptSheetsOfEarlierDrawsObey();
};

void tst_DesignedDraw::drawsObeyEveryChoice_data() {
    QTest::addColumn<DivisionChoices>("choices");
    QTest::addColumn<int>("divisorsSeen"); // every allowed divisor comes up; 0: not checked

    QTest::newRow("entre 7, 4 cifras, exactas") << listed({{7, 7}}, {4, 4}, Restos::Exactas) << 1;
    QTest::newRow("2-9, 3 cifras, con resto") << listed({{2, 9}}, {3, 3}, Restos::ConResto) << 8;
    QTest::newRow("3, 6, 9, 2-4 cifras, mezcladas")
        << listed({{3, 3}, {6, 6}, {9, 9}}, {2, 4}, Restos::Mezcladas) << 3;
    // Ten divisors from 10 to 19 and the 25 make the 11 expected.
    QTest::newRow("10-19, 25, 3-5 cifras, exactas, ceros")
        << listed({{10, 19}, {25, 25}}, {3, 5}, Restos::Exactas, true) << 11;
    // Eight and not nine: a choice by figures is drawn without the divisor 1. The next row shows
    // that a list can still ask for it.
    QTest::newRow("1 cifra, 1-9 cifras, mezcladas") << byFigures(1, {1, 9}, Restos::Mezcladas) << 8;
    QTest::newRow("entre 1, 1-9 cifras, exactas, ceros")
        << listed({{1, 1}}, {1, 9}, Restos::Exactas, true) << 1;
    QTest::newRow("2 cifras, 2-3 cifras, con resto, ceros")
        << byFigures(2, {2, 3}, Restos::ConResto, true) << 0;
    QTest::newRow("3 cifras, 7 cifras, ceros")
        << byFigures(3, {7, 7}, Restos::Mezcladas, true) << 0;
    QTest::newRow("5 cifras, 9 cifras, exactas, ceros")
        << byFigures(5, {9, 9}, Restos::Exactas, true) << 0;
    QTest::newRow("5 cifras, 5-6 cifras, con resto") << byFigures(5, {5, 6}, Restos::ConResto) << 0;
    // With five figures the one dividend that reaches the divisor is 99999 itself, which is exact,
    // so the remainder asked leaves just dividends of six figures.
    QTest::newRow("entre 99999, 5-6 cifras, con resto")
        << listed({{99999, 99999}}, {5, 6}, Restos::ConResto) << 1;
    // A very small choice: the quotient must be 10, 20, 30 or 40 with 1 left over, so the
    // dividends are 21, 41, 61 and 81.
    QTest::newRow("entre 2, 2 cifras, con resto, ceros")
        << listed({{2, 2}}, {2, 2}, Restos::ConResto, true) << 1;
    // Only some divisors of the list can give a division: 50 to 99 never fit two figures.
    QTest::newRow("5, 50-99, 2 cifras, exactas, ceros")
        << listed({{5, 5}, {50, 99}}, {2, 2}, Restos::Exactas, true) << 1;
    // Two divisions in all, 8 : 8 and 9 : 8, one exact and one not, which is enough for the mixed
    // remainders checked at the end of the test.
    QTest::newRow("8, 1 cifra, mezcladas") << listed({{8, 8}}, {1, 1}, Restos::Mezcladas) << 1;
    QTest::newRow("entre 7, 4 cifras, exactas, cero en medio")
        << zeroAt(listed({{7, 7}}, {4, 4}, Restos::Exactas), LugarCero::EnMedio) << 1;
    QTest::newRow("2-9, 3-5 cifras, mezcladas, cero en medio")
        << zeroAt(listed({{2, 9}}, {3, 5}, Restos::Mezcladas), LugarCero::EnMedio) << 8;
    QTest::newRow("2 cifras, 4-6 cifras, con resto, cero en medio")
        << zeroAt(byFigures(2, {4, 6}, Restos::ConResto), LugarCero::EnMedio) << 0;
    QTest::newRow("entre 7, 3-4 cifras, exactas, cero al final")
        << zeroAt(listed({{7, 7}}, {3, 4}, Restos::Exactas), LugarCero::AlFinal) << 1;
    QTest::newRow("1 cifra, 2-9 cifras, con resto, cero al final")
        << zeroAt(byFigures(1, {2, 9}, Restos::ConResto), LugarCero::AlFinal) << 8;
}

// Draws 5000 problems from each row. broken() and obeys() must both accept each of them, and the
// sets gathered on the way show that the draw also reaches the whole choice and doesn't stay in a
// corner of it.
void tst_DesignedDraw::drawsObeyEveryChoice() {
    QFETCH(DivisionChoices, choices);
    QFETCH(int, divisorsSeen);

    const DesignedDraw draw(choices);
    QVERIFY2(draw.possible(), draw.reason().c_str());
    QVERIFY(draw.reason().empty());

    // The standard fixes the sequence of this generator, so a problem that fails comes up again in
    // the same place on the next run.
    std::mt19937 stream(20240916u);
    std::set<std::int32_t> divisors;
    std::set<int> dividendFigures;
    std::set<bool> exact;
    for (int i = 0; i < 5000; ++i) {
        const Problem p = draw.draw(stream);
        const QString fault = broken(choices, p);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(obeys(choices, p));
        divisors.insert(p.divisor);
        dividendFigures.insert(figures(p.dividendo));
        exact.insert(p.dividendo % p.divisor == 0);
    }
    if (divisorsSeen > 0)
        QCOMPARE(int(divisors.size()), divisorsSeen);
    // Every figure count asked for that can give a division comes up.
    const int largest = draw.dividendFigures();
    // The set is in order, so its last element is the most figures drawn. It has to match what the
    // draw says of itself.
    QCOMPARE(*dividendFigures.rbegin(), largest);
    // Mixed remainders should show both kinds, except when 1 is the largest divisor drawn, since
    // everything is exact then.
    if (choices.restos == Restos::Mezcladas && *divisors.rbegin() > 1)
        QCOMPARE(int(exact.size()), 2);
}

// The lists count in the divisor's last decimal: with two decimals, 20, 125 and 300 are 0,2, 1,25
// and 3. The row names tell the numbers as they are written.
void tst_DesignedDraw::decimalDrawsObeyEveryChoice_data() {
    QTest::addColumn<DivisionChoices>("choices");

    QTest::newRow("43,96 : 14: 2 cifras, 2 decimales, exactas")
        << withDecimals(byFigures(2, {2, 2}, Restos::Exactas), 2, 0, 0);
    QTest::newRow("1 cifra, dividendo 2-3 cifras y 1 decimal, mezcladas")
        << withDecimals(byFigures(1, {2, 3}, Restos::Mezcladas), 1, 0, 0);
    QTest::newRow("85 : 0,4: divisor de 1 decimal, con resto")
        << withDecimals(byFigures(1, {2, 3}, Restos::ConResto), 0, 1, 0);
    QTest::newRow("47,25 : 3,5: los dos, exactas")
        << withDecimals(byFigures(1, {2, 2}, Restos::Exactas), 2, 1, 0);
    QTest::newRow("65,38 : 2,21: centésimas, mezcladas")
        << withDecimals(byFigures(1, {2, 2}, Restos::Mezcladas), 2, 2, 2);
    QTest::newRow("49 : 8: centésimas, con resto")
        << withDecimals(byFigures(1, {2, 2}, Restos::ConResto), 0, 0, 2);
    QTest::newRow("7 : 8: milésimas, 1 cifra")
        << withDecimals(byFigures(1, {1, 1}, Restos::Mezcladas), 0, 0, 3);
    QTest::newRow("0,5 : 4: milésimas, exactas")
        << withDecimals(listed({{4, 4}}, {1, 1}, Restos::Exactas), 1, 0, 3);
    QTest::newRow("10,05 : 5: ceros, exactas")
        << withDecimals(listed({{5, 5}}, {2, 2}, Restos::Exactas, true), 2, 0, 2);
    QTest::newRow("0,5; 1,5; 2,5, dividendo 2-3 cifras")
        << withDecimals(listed({{5, 5}, {15, 15}, {25, 25}}, {2, 3}, Restos::Mezcladas), 0, 1, 0);
    QTest::newRow("0,2; 1,25; 3, 1 decimal, exactas") << withDecimals(
        listed({{20, 20}, {125, 125}, {300, 300}}, {1, 2}, Restos::Exactas), 1, 2, 0);
    QTest::newRow("0,5-2,5, ceros")
        << withDecimals(listed({{5, 25}}, {2, 3}, Restos::Mezcladas, true), 1, 1, 1);
    // At the limits on figures: the divisor has 2 + 2 = 4, and the worked dividend 4 + 2 + 3 = 9,
    // from its whole part, the two places gained by rewriting and the three zeros brought down.
    QTest::newRow("2 cifras y 2 decimales, milésimas, ceros")
        << withDecimals(byFigures(2, {4, 4}, Restos::Mezcladas, true), 0, 2, 3);
    // The dividend has 5 + 3 = 8 figures, the most allowed with decimals.
    QTest::newRow("5 cifras y 3 decimales, con resto, ceros")
        << withDecimals(byFigures(1, {5, 5}, Restos::ConResto, true), 3, 0, 0);
    QTest::newRow("2 cifras y 2 decimales, exactas, ceros")
        << withDecimals(byFigures(2, {1, 3}, Restos::Exactas, true), 2, 2, 3);
}

// The counterpart of drawsObeyEveryChoice() for decimals, with brokenDecimal() as the judge. It
// asks for both ends of the dividend's figures to come up, not just the largest.
void tst_DesignedDraw::decimalDrawsObeyEveryChoice() {
    QFETCH(DivisionChoices, choices);

    const DesignedDraw draw(choices);
    QVERIFY2(draw.possible(), draw.reason().c_str());

    std::mt19937 stream(20241231u);
    std::set<std::int64_t> divisors;
    std::set<int> wholeFigures;
    std::set<bool> exact;
    for (int i = 0; i < 5000; ++i) {
        const Problem p = draw.draw(stream);
        const QString fault = brokenDecimal(choices, p);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(obeys(choices, p));
        // Divisors are put in one unit before they are gathered. As drawn, 0,2 and a whole 2 would
        // both hold a 2 and count as one.
        divisors.insert(p.divisorNumber().scaledTo(choices.decimales_divisor));
        wholeFigures.insert(figures(p.dividendo / ten(p.decimales_dividendo)));
        // Exactness is read from the whole-number working, where a remainder of 0 means nothing is
        // left at the last decimal taken.
        exact.insert(DecimalDivision::work(p)->working().resto() == 0);
    }
    // Every figure count and, for a list, every divisor comes up.
    QCOMPARE(*wholeFigures.rbegin(), choices.cifras_dividendo.to);
    QCOMPARE(*wholeFigures.begin(), choices.cifras_dividendo.from);
    if (choices.listed()) {
        // Walks the ranges to count the divisors that should have come up. 0,5 to 2,5 has 21
        // values in tenths and 19 on its step, without the whole 1 and 2. The ranges in these rows
        // don't overlap, so no value is counted twice.
        std::int64_t listed = 0;
        for (const NumberRange &range : choices.divisores) {
            for (std::int64_t v = range.from; v <= range.to; ++v)
                listed += onItsStep(range, v, choices.decimales_divisor) ? 1 : 0;
        }
        QCOMPARE(std::int64_t(divisors.size()), listed);
    }
    if (choices.restos == Restos::Mezcladas)
        QCOMPARE(int(exact.size()), 2);
}

// The reasons are shown to the user, so they are pinned letter by letter. The rows go from
// divisions that cannot exist to fields out of range or at odds with each other, and then to
// limits that come with decimals.
void tst_DesignedDraw::impossibleChoicesSayWhy_data() {
    QTest::addColumn<DivisionChoices>("choices");
    QTest::addColumn<QString>("reason");

    QTest::newRow("1 cifra entre 11")
        << listed({{11, 11}}, {1, 1}, Restos::Mezcladas)
        << QStringLiteral("Un dividendo de 1 cifra es menor que 11: el cociente sería 0.");
    QTest::newRow("1-2 cifras entre 100 y 200")
        << listed({{100, 100}, {200, 200}}, {1, 2}, Restos::Exactas)
        << QStringLiteral("Un dividendo de 2 cifras o menos es menor que 100, el divisor más "
                          "pequeño: el cociente sería 0.");
    // The wording follows how the divisor was asked for: by figures it speaks of any divisor of 3
    // figures, and with a list it names the smallest one.
    QTest::newRow("2 cifras entre 3 cifras")
        << byFigures(3, {2, 2}, Restos::Mezcladas)
        << QStringLiteral("Un dividendo de 2 cifras es menor que cualquier divisor de 3 cifras: el "
                          "cociente sería 0.");
    // The largest quotient decides: 99999 : 10000 is 9, one figure, with no room for a 0 after it.
    QTest::newRow("ceros, cociente de 1 cifra")
        << byFigures(5, {5, 5}, Restos::Mezcladas, true)
        << QStringLiteral("Con ceros en el cociente hace falta un cociente de 2 cifras o más, y un "
                          "dividendo de 5 cifras entre un divisor de 5 cifras da un cociente de 1 "
                          "cifra.");
    QTest::newRow("ceros, 2 cifras entre 11")
        << listed({{11, 11}}, {2, 2}, Restos::Exactas, true)
        << QStringLiteral("Con ceros en el cociente hace falta un cociente de 2 cifras o más, y un "
                          "dividendo de 2 cifras entre 11 da un cociente de 1 cifra.");
    // The place of the 0 changes the length needed. 999 : 11 is 90, two figures, which could end
    // in a 0 but cannot have one in the middle.
    QTest::newRow("cero en medio, cociente de 2 cifras")
        << zeroAt(listed({{11, 11}}, {3, 3}, Restos::Exactas), LugarCero::EnMedio)
        << QStringLiteral("Con ceros en medio del cociente hace falta un cociente de 3 cifras o "
                          "más, y un dividendo de 3 cifras entre 11 da un cociente de 2 cifras.");
    QTest::newRow("cero al final, cociente de 1 cifra")
        << zeroAt(listed({{50, 50}}, {2, 2}, Restos::ConResto), LugarCero::AlFinal)
        << QStringLiteral("Con ceros al final del cociente hace falta un cociente de 2 cifras o "
                          "más, y un dividendo de 2 cifras entre 50 da un cociente de 1 cifra.");
    QTest::newRow("con resto entre 1")
        << listed({{1, 1}}, {3, 3}, Restos::ConResto)
        << QStringLiteral("Entre 1 todas las divisiones son exactas: con resto no sale ninguna.");
    // The one dividend of one figure that 9 divides at least once is 9, and it is exact. Unlike a
    // divisor of 1, this depends on the dividend's figures too, so the text differs.
    QTest::newRow("con resto, 9 entre 9")
        << listed({{9, 9}}, {1, 1}, Restos::ConResto)
        << QStringLiteral("Con resto no sale ninguna: con estos divisores y dividendos de 1 cifra, "
                          "todas son exactas.");
    QTest::newRow("sin lista") << listed({}, {3, 3}, Restos::Mezcladas)
                               << QStringLiteral("Falta la lista de divisores.");
    QTest::newRow("divisor de 6 cifras") << byFigures(6, {7, 7}, Restos::Mezcladas)
                                         << QStringLiteral("El divisor tiene de 1 a 5 cifras.");
    QTest::newRow("dividendo de 10 cifras")
        << byFigures(1, {9, 10}, Restos::Mezcladas)
        << QStringLiteral("El dividendo tiene de 1 a 9 cifras.");
    // Figures and a list together are refused, not settled in favour of one of them.
    QTest::newRow("lista y cifras")
        << DivisionChoices{2, {{7, 7}}, {3, 3}, Restos::Mezcladas}
        << QStringLiteral("O las cifras del divisor o una lista de divisores, no "
                          "las dos.");
    QTest::newRow("lista desordenada") << listed({{9, 9}, {3, 3}}, {3, 3}, Restos::Mezcladas)
                                       << QStringLiteral("La lista de divisores no está en orden.");
    QTest::newRow("divisor 0") << listed({{0, 5}}, {3, 3}, Restos::Mezcladas)
                               << QStringLiteral("Los divisores van de 1 a 99999.");
    QTest::newRow("4 decimales") << withDecimals(byFigures(1, {3, 3}, Restos::Mezcladas), 4, 0, 0)
                                 << QStringLiteral("El dividendo tiene de 0 a 3 decimales.");
    QTest::newRow("divisor de 3 decimales")
        << withDecimals(byFigures(1, {3, 3}, Restos::Mezcladas), 0, 3, 0)
        << QStringLiteral("El divisor tiene de 0 a 2 decimales.");
    QTest::newRow("diezmilésimas") << withDecimals(byFigures(1, {3, 3}, Restos::Mezcladas), 0, 0, 4)
                                   << QStringLiteral("El cociente se saca con 0 a 3 decimales.");
    QTest::newRow("divisor de 3 cifras y 2 decimales")
        << withDecimals(byFigures(3, {6, 6}, Restos::Mezcladas), 0, 2, 0)
        << QStringLiteral(
               "Con decimales, el divisor tiene como mucho 4 cifras entre enteras y decimales.");
    QTest::newRow("dividendo de 6 cifras y 3 decimales")
        << withDecimals(byFigures(1, {2, 6}, Restos::Mezcladas), 3, 0, 0)
        << QStringLiteral(
               "Con decimales, el dividendo tiene como mucho 8 cifras entre enteras y decimales.");
    // 7 figures, one 0 for the divisor's decimal and two for the quotient's make 10, one more than
    // the largest working allowed.
    QTest::newRow("10 cifras trabajadas")
        << withDecimals(byFigures(1, {7, 7}, Restos::Mezcladas), 0, 1, 2)
        << QStringLiteral(
               "Con esos decimales la cuenta pasaría de 9 cifras: pide menos cifras o menos "
               "decimales.");
    // 43,96 : 14 already uses hundredths when its figures run out, so asking for tenths would stop
    // halfway through the dividend.
    QTest::newRow("décimas de un dividendo de centésimas")
        << withDecimals(byFigures(1, {3, 3}, Restos::Mezcladas), 2, 0, 1)
        << QStringLiteral(
               "Los decimales del dividendo ya dan 2 decimales en el cociente: saca 2 o más.");
    // A dividend with decimals never ends in 0, and 10 divides only those that do.
    QTest::newRow("exactas entre 10, 1 decimal")
        << withDecimals(listed({{10, 10}}, {2, 2}, Restos::Exactas), 1, 0, 0)
        << QStringLiteral("Con estos decimales no sale ninguna división exacta con estos "
                          "divisores y dividendos de 2 cifras.");
}

void tst_DesignedDraw::impossibleChoicesSayWhy() {
    QFETCH(DivisionChoices, choices);
    QFETCH(QString, reason);

    const DesignedDraw draw(choices);
    QVERIFY(!draw.possible());
    QCOMPARE(QString::fromStdString(draw.reason()), reason);
    // With no division to lay out there are no widths either: both are 0 and not left over from
    // the choice.
    QCOMPARE(draw.dividendFigures(), 0);
    QCOMPARE(draw.divisorFigures(), 0);
}

// A series is known by its seed, so the same seed must give the same problems in the same order,
// and a neighbouring seed other ones.
void tst_DesignedDraw::sameSeedSameProblems() {
    const DesignedDraw draw(listed({{3, 3}, {10, 19}}, {3, 6}, Restos::Mezcladas, true));
    // The choice mixes listed divisors, several lengths of dividend and zeros in the quotient, so
    // that a change in how any of them is drawn can show up in the pinned values.
    auto problems = [&](std::uint32_t seed) {
        std::mt19937 stream(seed);
        std::vector<Problem> drawn;
        for (int i = 0; i < 200; ++i)
            drawn.push_back(draw.draw(stream));
        return drawn;
    };
    QCOMPARE(problems(48213), problems(48213));
    QVERIFY(problems(48213) != problems(48214));

    // Pinned, so that a series noted down gives the same sheets in a later version; the values
    // were checked by hand against the choice.
    const std::vector<Problem> drawn = problems(48213);
    // The first three are enough to notice a change in the order or the number of values taken
    // from the stream. All three quotients have a 0, as asked: 43099, 11104 and 10033.
    const std::vector<Problem> first(drawn.begin(), drawn.begin() + 3);
    // 732697 = 17 × 43099 + 14, 33314 = 3 × 11104 + 2, 160543 = 16 × 10033 + 15.
    const std::vector<Problem> pinned{{732697, 17}, {33314, 3}, {160543, 16}};
    QCOMPARE(first, pinned);
}

// One draw uses up eight values of the stream, whatever the choice. A second generator with the
// same seed skips eight at a time, and comparing the two compares their whole state. The count
// must not vary with the problem drawn, or those after it would move along the stream.
void tst_DesignedDraw::drawTakesEightValues() {
    for (const DivisionChoices &choices :
         {byFigures(2, {3, 5}, Restos::ConResto, true),
          withDecimals(byFigures(2, {3, 5}, Restos::ConResto, true), 1, 1, 2)}) {
        const DesignedDraw draw(choices);
        std::mt19937 stream(7u);
        std::mt19937 reference(7u);
        for (int i = 0; i < 10; ++i) {
            draw.draw(stream);
            reference.discard(8);
            QCOMPARE(stream, reference);
        }
    }
}

void tst_DesignedDraw::largestFigures() {
    // Divisors of the list that can never divide are left out of the layout's widths.
    const DesignedDraw some(listed({{5, 5}, {500, 999}}, {2, 3}, Restos::Mezcladas, true));
    // The 5 alone can give a 0 in the quotient here, and it does so with three figures, as in 500
    // : 5 = 100.
    QCOMPARE(some.dividendFigures(), 3);
    QCOMPARE(some.divisorFigures(), 1); // 500 × 10 has four figures
    const DesignedDraw hardest(byFigures(5, {9, 9}, Restos::Exactas, true));
    QCOMPARE(hardest.dividendFigures(), 9);
    QCOMPARE(hardest.divisorFigures(), 5);
}

// Compares the counting and picking functions with a plain list of the numbers that have a 0.
// countWithZero(n) must match the list's length after each n, so a slip at a change of length, as
// from 999 to 1000, shows at once.
void tst_DesignedDraw::zerosCountedAndPicked() {
    std::vector<std::int64_t> withZero;
    for (std::int64_t n = 1; n <= 20000; ++n) {
        if (std::to_string(n).find('0') != std::string::npos)
            withZero.push_back(n);
        QCOMPARE(countWithZero(n), std::int64_t(withZero.size()));
    }
    // Ranges include both ends: 95 to 99 has no 0, and 95 to 105 has six numbers, 100 to 105. A
    // range whose end comes before its start counts 0.
    QCOMPARE(countWithZero(95, 99), 0);
    QCOMPARE(countWithZero(95, 105), 6);
    QCOMPARE(countWithZero(9, 5), 0);
    // Every one of a range, in order.
    const auto from = std::ranges::lower_bound(withZero, 95);
    // k counts from 0 at the first number with a 0 not below 95, which is 100. The list goes up to
    // 20000, past the range's end, so from[k] stays inside it.
    for (std::int64_t k = 0; k < countWithZero(95, 19999); ++k)
        QCOMPARE(nthWithZero(95, 19999, k), from[k]);
    QCOMPARE(nthWithZero(100000000, 999999999, 0), 100000000);
    // Too many to list, so the count is made the other way round: all numbers up to 999999999 less
    // those without a 0, which are 9 of one figure, 81 of two, 729 of three and so on up to nine
    // figures.
    QCOMPARE(countWithZero(999999999),
             999999999 - 387420489 - 43046721 - 4782969 - 531441 - 59049 - 6561 - 729 - 81 - 9);
}

void tst_DesignedDraw::zeroPlacesCountedAndPicked_data() {
    QTest::addColumn<LugarCero>("lugar");
    QTest::newRow("cualquiera") << LugarCero::Cualquiera;
    QTest::newRow("en medio") << LugarCero::EnMedio;
    QTest::newRow("al final") << LugarCero::AlFinal;
}

// The same comparison for each place of the 0, with zeroIn() as the judge. hasZero(), the count,
// the smallest number and the pick by position must all agree with it, as they have to share one
// idea of what a place means.
void tst_DesignedDraw::zeroPlacesCountedAndPicked() {
    QFETCH(LugarCero, lugar);
    std::vector<std::int64_t> with;
    for (std::int64_t n = 1; n <= 30000; ++n) {
        if (zeroIn(n, lugar))
            with.push_back(n);
        QCOMPARE(hasZero(n, lugar), zeroIn(n, lugar));
        QCOMPARE(countWithZero(n, lugar), std::int64_t(with.size()));
    }
    QCOMPARE(smallestWithZero(lugar), with.front());
    const auto from = std::ranges::lower_bound(with, 95);
    for (std::int64_t k = 0; k < countWithZero(95, 29999, lugar); ++k)
        QCOMPARE(nthWithZero(95, 29999, k, lugar), from[k]);
    // The largest quotients: the count of the last hundred against the text of each.
    const std::int64_t top = 999999999;
    std::int64_t last = 0;
    // From 999999900 to 999999999, the middle gives 9 (901 to 909 at the end), the end gives 10
    // (900, 910 and so on to 990), and either place gives 19. Nothing is counted twice.
    for (std::int64_t n = top - 99; n <= top; ++n)
        last += zeroIn(n, lugar) ? 1 : 0;
    QCOMPARE(countWithZero(top - 99, top, lugar), last);
}

void tst_DesignedDraw::noRepeatInASet_data() {
    // A set is the problems drawn with one memory of what has come up. The rows go from choices
    // with more divisions than the set to some with far fewer, where repeats cannot be avoided.
    QTest::addColumn<DivisionChoices>("choices");
    QTest::addColumn<int>("problems"); // in one set
    QTest::addColumn<int>("distinct"); // that the choice gives; 0: more than kListed

    // Two sheets of fifteen from a choice of 142, one of them far likelier than the rest:
    // 7 : 7 is a ninth of the draws, and 105 : 7 to 994 : 7 share a third.
    QTest::newRow("entre 7, 1-3 cifras, exactas")
        << listed({{7, 7}}, {1, 3}, Restos::Exactas) << 30 << 142;
    // 2947 : 7 came twice on one page.
    QTest::newRow("entre 7, 4 cifras, exactas")
        << listed({{7, 7}}, {4, 4}, Restos::Exactas) << 30 << 1286;
    QTest::newRow("1 cifra, 2 cifras, con resto")
        << byFigures(1, {2, 2}, Restos::ConResto) << 45 << 0;
    // Fewer than the set: each comes once before any comes again.
    QTest::newRow("entre 7, 2 cifras, exactas, ceros")
        << listed({{7, 7}}, {2, 2}, Restos::Exactas, true) << 15 << 1;
    QTest::newRow("3, 6, 9, 2 cifras, exactas, ceros")
        << listed({{3, 3}, {6, 6}, {9, 9}}, {2, 2}, Restos::Exactas, true) << 30 << 5;
    QTest::newRow("2-9, 2 cifras, exactas") << listed({{2, 9}}, {2, 2}, Restos::Exactas) << 45 << 0;
}

// Takes a whole set with drawNew() for each of 3000 seeds, because a repeat that slips through now
// and then would hardly show in a single set.
void tst_DesignedDraw::noRepeatInASet() {
    QFETCH(DivisionChoices, choices);
    QFETCH(int, problems);
    QFETCH(int, distinct);

    const DesignedDraw draw(choices);
    // May be empty when the choice is too large to count. The check below takes that as having
    // enough divisions for the whole set.
    const std::optional<std::int64_t> count = draw.distinct();
    if (distinct > 0)
        QCOMPARE(count, std::optional<std::int64_t>(distinct));
    for (std::uint32_t seed = 0; seed < 3000; ++seed) {
        std::mt19937 stream(seed);
        // Starts empty for each set and is handed to drawNew() again and again: it carries what
        // has come up from one problem to the next. A new one for each problem would let repeats
        // through.
        DesignedDraw::Drawn drawn;
        std::map<std::pair<std::int32_t, std::int32_t>, int> times;
        for (int i = 0; i < problems; ++i) {
            const Problem p = draw.drawNew(stream, drawn);
            QVERIFY(obeys(choices, p));
            ++times[{p.dividendo, p.divisor}];
        }
        // With 5 divisions and 30 problems, each has to come 6 times. When the set does not divide
        // evenly, the most and the fewest may differ by one, as in a round not yet finished.
        int fewest = problems, most = 0;
        for (const auto &[problem, n] : times) {
            fewest = std::min(fewest, n);
            most = std::max(most, n);
        }
        // No repeat while there are others; with fewer, every one before any again.
        if (!count || *count >= problems)
            QCOMPARE(most, 1);
        else
            QVERIFY2(std::int64_t(times.size()) == *count && most - fewest <= 1,
                     qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
}

void tst_DesignedDraw::repeatNotice_data() {
    QTest::addColumn<DivisionChoices>("choices");
    // The sheets asked for and the length of the print zone decide how many problems are needed.
    // The notice appears when the choice has fewer divisions than that, and is empty otherwise.
    QTest::addColumn<int>("hojas");
    QTest::addColumn<int>("largo");
    QTest::addColumn<QString>("notice");

    const DivisionChoices three = listed({{3, 3}, {6, 6}, {9, 9}}, {2, 2}, Restos::Exactas,
                                         true); // 30, 60, 90 : 3, 60 : 6, 90 : 9
    QTest::newRow("5 divisiones")
        << three << 1 << 2970
        << QStringLiteral("Con estas opciones solo salen 5 divisiones distintas: se repetirán.");
    // A single division needs its own wording in the singular.
    QTest::newRow("una") << listed({{7, 7}}, {2, 2}, Restos::Exactas, true) << 1 << 2970
                         << QStringLiteral("Con estas opciones solo sale 1 división: se repetirá.");
    // 142 divisions: nine sheets of fifteen hold 135, ten 150.
    QTest::newRow("142 para 9 hojas")
        << listed({{7, 7}}, {1, 3}, Restos::Exactas) << 9 << 2970 << QString();
    QTest::newRow("142 para 10 hojas")
        << listed({{7, 7}}, {1, 3}, Restos::Exactas) << 10 << 2970
        << QStringLiteral("Con estas opciones solo salen 142 divisiones distintas: se repetirán.");
    // A short print zone prints fewer rows a sheet: 11 sheets of 12 are 132.
    QTest::newRow("142 para 11 hojas cortas")
        << listed({{7, 7}}, {1, 3}, Restos::Exactas) << 11 << 2500 << QString();
    QTest::newRow("muchas") << byFigures(2, {4, 4}, Restos::Mezcladas) << 99 << 2970 << QString();
    // No sheets need no problems, so even a choice of five divisions gives no notice.
    QTest::newRow("sin hojas") << three << 0 << 2970 << QString();
}

void tst_DesignedDraw::repeatNotice() {
    QFETCH(DivisionChoices, choices);
    QFETCH(int, hojas);
    QFETCH(int, largo);
    QFETCH(QString, notice);
    const DesignedDraw draw(choices);
    // The namespace has to be written out, because inside the class the plain name finds the test
    // slot and not the function.
    QCOMPARE(QString::fromStdString(cuentas::repeatNotice(draw, hojas, largo)), notice);
}

// A stored designed sheet is checked against its own choice, in the columns of its sheet.
void tst_DesignedDraw::boundsOfADesignedSeries() {
    const DivisionChoices entre7 = listed({{7, 7}}, {4, 4}, Restos::Exactas);
    // The series carries its choice along with its name and seed, and the bounds are made from
    // that choice. The result may be empty, so it is checked before use.
    const auto bounds = ProblemBounds::of(Series{{"a-medida", {}, 5u, entre7}, {}});
    QVERIFY(bounds);
    QCOMPARE(bounds->columns(), 3);
    for (int column = 0; column < 3; ++column)
        QVERIFY(bounds->holds(column, {7007, 7}));
    // Columns count from 0, so with three of them the number 3 is outside, even for a division
    // that the choice allows.
    QVERIFY(!bounds->holds(3, {7007, 7}));
    QVERIFY(!bounds->holds(0, {7008, 7})); // not exact
    QVERIFY(!bounds->holds(0, {707, 7}));  // three figures
    QVERIFY(!bounds->holds(0, {8008, 8})); // another divisor
    const DivisionChoices wide = byFigures(5, {9, 9}, Restos::Exactas, true);
    // Nine figures divided by five take more width, and the sheet has two columns instead of
    // three.
    QCOMPARE(ProblemBounds::of(Series{{"a-medida", {}, 5u, wide}, {}})->columns(), 2);
    // A choice that can give no division has no bounds, so a stored sheet with it cannot be
    // checked against anything.
    QVERIFY(!ProblemBounds::of(
        Series{{"a-medida", {}, 5u, listed({{11, 11}}, {1, 1}, Restos::Mezcladas)}, {}}));
}

namespace {

// Every division a small choice with decimals allows, found by trying every dividend and divisor
// up to the choice's largest and keeping those brokenDecimal() finds nothing wrong with.
std::set<std::pair<std::int64_t, std::int64_t>> everyDivision(const DivisionChoices &c) {
    // Kept as a set of the dividend and the divisor, the divisor in the finest unit of the choice.
    // The two numbers then tell divisions apart without their decimals.
    std::set<std::pair<std::int64_t, std::int64_t>> all;
    // The first dividend too large, not the last one allowed: one figure and two decimals give
    // 1000, and the loop stops at 999, which is 9,99.
    const std::int64_t dividends = ten(c.cifras_dividendo.to + c.decimales_dividendo);
    // The last range's end is the largest divisor because the ranges of a list must be in order.
    // By figures it is all nines: one figure and one decimal give 99, or 9,9.
    const std::int64_t divisors =
        c.listed() ? c.divisores.back().to : ten(c.cifras_divisor + c.decimales_divisor) - 1;
    // Each v is turned into a divisor as a draw would write it: 150 in hundredths becomes 15 with
    // one decimal, and 200 a plain 2. brokenDecimal() would refuse either with its final zeros
    // still on.
    for (std::int64_t v = 1; v <= divisors; ++v) {
        const int dv = writtenDecimals(v, c.decimales_divisor);
        const std::int64_t divisor = v / ten(c.decimales_divisor - dv);
        // Worked out for each divisor, since one with fewer decimals needs more in the quotient
        // for the same dividend.
        const auto dq =
            static_cast<std::int8_t>(std::max(c.decimales_cociente, c.decimales_dividendo - dv));
        for (std::int64_t d = 1; d < dividends; ++d) {
            const Problem p{std::int32_t(d), std::int32_t(divisor),
                            std::int8_t(c.decimales_dividendo), std::int8_t(dv), dq};
            if (brokenDecimal(c, p).isEmpty())
                all.insert({d, v});
        }
    }
    return all;
}

} // namespace

// The count of a choice with decimals is of its own divisions, every one of them drawn from it
// alone, none twice in a set while it has others, and the notice says how many there are.
void tst_DesignedDraw::decimalChoicesCountedWhole_data() {
    QTest::addColumn<DivisionChoices>("choices");

    // 6,78 : 3 came twice in a set of a choice of hundreds.
    QTest::newRow("3, 7, 12, 1 cifra y 2 decimales")
        << withDecimals(listed({{3, 3}, {7, 7}, {12, 12}}, {1, 1}, Restos::Mezcladas), 2, 0, 0);
    // No notice where 2 divisions fill a sheet: 2 : 40 = 0,05 and 6 : 40 = 0,15.
    QTest::newRow("entre 40, centésimas, exactas")
        << withDecimals(listed({{40, 40}}, {1, 1}, Restos::Exactas), 0, 0, 2);
    // Whole-number divisions came once the short list was used up.
    QTest::newRow("entre 8, 2 cifras, centésimas, con resto")
        << withDecimals(listed({{8, 8}}, {2, 2}, Restos::ConResto), 0, 0, 2);
    // The whole 1 and 2 were drawn.
    QTest::newRow("0,5-2,5, 1 cifra")
        << withDecimals(listed({{5, 25}}, {1, 1}, Restos::Mezcladas), 0, 1, 0);
    // The ends are written with different decimals, two in 0,25 and one in 1,5. The finer one sets
    // the step, and 1,5 must still be among the divisors.
    QTest::newRow("0,25-1,5, 1 cifra, exactas")
        << withDecimals(listed({{25, 150}}, {1, 1}, Restos::Exactas), 0, 2, 0);
    // 8 : 8 = 1,000 and 1 : 1 = 1,000.
    QTest::newRow("1 cifra, milésimas")
        << withDecimals(byFigures(1, {1, 1}, Restos::Mezcladas), 0, 0, 3);
    QTest::newRow("1 cifra y 1 decimal, décimas, ceros")
        << withDecimals(byFigures(1, {1, 1}, Restos::Mezcladas, true), 0, 1, 1);
    QTest::newRow("entre 6, 2 cifras y 1 decimal, centésimas, exactas")
        << withDecimals(listed({{6, 6}}, {2, 2}, Restos::Exactas), 1, 0, 2);
}

// Uses the full list in three ways: its size against distinct(), its members against each problem
// drawn, and its size again against the notice. A division missing from the draw, or one too many,
// shows in at least one of them.
void tst_DesignedDraw::decimalChoicesCountedWhole() {
    QFETCH(DivisionChoices, choices);

    const std::set<std::pair<std::int64_t, std::int64_t>> all = everyDivision(choices);
    const DesignedDraw draw(choices);
    QVERIFY2(draw.possible(), draw.reason().c_str());
    QCOMPARE(draw.distinct(), std::optional<std::int64_t>(std::int64_t(all.size())));
    // Must build the same pair as everyDivision(), so the divisor goes back to the unit of the
    // choice: a whole 3 in a choice of hundredths is looked up as 300.
    const auto key = [&](const Problem &p) {
        return std::pair<std::int64_t, std::int64_t>{
            p.dividendo, p.divisorNumber().scaledTo(choices.decimales_divisor)};
    };
    const int problems = 45;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        std::mt19937 stream(seed);
        DesignedDraw::Drawn drawn;
        std::map<std::pair<std::int64_t, std::int64_t>, int> times;
        for (int i = 0; i < problems; ++i) {
            const Problem p = draw.drawNew(stream, drawn);
            // If a problem is not in the list, brokenDecimal() tells which rule it breaks, so that
            // the message says more than that something was missing.
            QVERIFY2(all.contains(key(p)), qPrintable(brokenDecimal(choices, p)));
            ++times[key(p)];
        }
        int most = 0;
        for (const auto &[problem, n] : times)
            most = std::max(most, n);
        // With 45 divisions or more, none may come twice in the set. With fewer, all of them must
        // have come up, however often each one did.
        if (all.size() >= std::size_t(problems))
            QCOMPARE(most, 1);
        else
            QCOMPARE(times.size(), all.size());
    }
    // 99 sheets ask for far more than the smallest of these choices have. The number is looked for
    // with a space on each side, so that 12 is not found inside 112.
    const QString notice = QString::fromStdString(cuentas::repeatNotice(draw, 99, 2970));
    if (all.size() < std::size_t(99 * problemsPerSheet(draw, 2970)))
        QVERIFY2(notice.contains(QStringLiteral(" %1 ").arg(all.size())), qPrintable(notice));
    else
        QVERIFY(notice.isEmpty());
}

// Sheets made before the draw left out a division by 1 and taking a decimal not needed still
// obey their choice, so that their key is made.
void tst_DesignedDraw::keptSheetsOfEarlierDrawsObey() {
    // obeys() accepts more than the draw now gives. A divisor of 1 by figures, which broken()
    // would refuse, still passes here.
    QVERIFY(obeys(byFigures(1, {2, 2}, Restos::Mezcladas), {56, 1}));
    QVERIFY(
        obeys(withDecimals(byFigures(1, {2, 2}, Restos::Mezcladas), 0, 0, 2), {28, 1, 0, 0, 2}));
    // 21 : 6 is 3,5, exact at tenths, and taken to hundredths its last 0 is not needed.
    // brokenDecimal() would refuse it in a new draw. The last check shows that the leniency has an
    // end: a whole 2 is off the step of 0,5 to 2,5.
    QVERIFY(
        obeys(withDecimals(listed({{6, 6}}, {2, 2}, Restos::Exactas), 0, 0, 2), {21, 6, 0, 0, 2}));
    // A whole divisor in a range of tenths was never the choice.
    QVERIFY(!obeys(withDecimals(listed({{5, 25}}, {1, 1}, Restos::Mezcladas), 0, 1, 0),
                   {8, 2, 0, 0, 0}));
}

QTEST_APPLESS_MAIN(tst_DesignedDraw)
#include "tst_designeddraw.moc"
