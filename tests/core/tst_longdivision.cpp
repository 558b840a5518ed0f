/*
 * Checks the written working of long divisions, line by line, in the styles with and without the
 * subtractions written out. Tables of expected workings are compared as text through describe, and
 * redo goes over the same lines again with plain arithmetic, following quotient digit, column and
 * row as it reads. The last test draws problems for each worksheet kind through the row cycle and
 * sends them to redo too. Columns count from 0 at the first figure of the dividend, and a number's
 * column is that of its last figure.
 */
#include "core/Draws.h"
#include "core/LongDivision.h"
#include "core/RowControls.h"
#include "core/RowCycle.h"
#include "core/SheetSettings.h"
#include "core/WorksheetKinds.h"
#include "tests/support/WorkingText.h"

#include <QTest>

#include <limits>
#include <string>

using namespace cuentas;

namespace {

using testing::describe;

// Reads a working line by line.
class Reader {
public:
    // Keeps a reference to the lines, so the vector must outlive the reader.
    explicit Reader(const std::vector<DivisionLine> &lines)
        : m_lines(lines) {}
    // Gives the current line and moves on, or nullptr once the lines have run out, so that a
    // working that ends early is reported as a wrong line.
    const DivisionLine *next() { return m_at < m_lines.size() ? &m_lines[m_at++] : nullptr; }
    bool done() const { return m_at == m_lines.size(); }

private:
    const std::vector<DivisionLine> &m_lines;
    std::size_t m_at = 0;
};

// Does the division again from the written working alone, the way a teacher checks a pupil's:
// every product is its quotient digit times the divisor and is written only for a digit that is
// not 0, every difference is right and smaller than the divisor, a line smaller than the divisor
// takes a 0 and the next figure onto itself, the right figures come down to the right column,
// the quotient digits make the quotient and the last line is the remainder. Returns what is
// wrong, or nothing.
QString redo(const LongDivision &division, DivisionStyle style) {
    const std::int64_t D = division.dividendo();
    const std::int64_t d = division.divisor();
    const std::string digits = std::to_string(D);
    // The column of the units, where the remainder has to end: 3 for 8243.
    const int last = static_cast<int>(digits.size()) - 1;
    const std::string &q = division.cocienteText();
    // A leading 0 is wrong, but "0" alone is the right quotient when the dividend is smaller than
    // the divisor.
    if (q.empty() || (q.size() > 1 && q[0] == '0'))
        return QStringLiteral("quotient digits %1").arg(QString::fromStdString(q));
    // The digits and the number are both checked, since they are read through different methods.
    if (std::stoll(q) != D / d || division.cociente() != D / d)
        return QStringLiteral("quotient %1, not %2").arg(QString::fromStdString(q)).arg(D / d);
    if (division.resto() != D % d)
        return QStringLiteral("remainder %1, not %2").arg(division.resto()).arg(D % d);
    const Prueba prueba = division.prueba();
    if (!prueba.holds() || prueba.divisor != d || prueba.dividendo != D)
        return QStringLiteral("prueba does not hold");

    const std::vector<DivisionLine> lines = division.lines(style);
    Reader reader(lines);
    const DivisionLine *top = reader.next();
    if (top->role != LineRole::Dividend || top->text != digits || top->column != last ||
        top->row != 0)
        return QStringLiteral("dividend line");
    // The dividend stands on row 0. Products, partial dividends and the remainder each take a new
    // row, while a rule shares the row of the product above it.
    int row = 0;
    // The line that closes the working: the remainder, with the figures it was written with.
    auto remainder = [&](const std::string &written) -> QString {
        // The text is compared as well as the value: in 1200 : 12 the remainder is written 000,
        // with a width of 3, though it is worth 0.
        const DivisionLine *line = reader.next();
        ++row;
        if (!line || line->role != LineRole::Remainder || line->text != written ||
            line->column != last || line->row != row || line->width != int(written.size()) ||
            std::stoll(written) != division.resto())
            return QStringLiteral("remainder line, not %1").arg(QString::fromStdString(written));
        return reader.done() ? QString() : QStringLiteral("lines after the remainder");
    };

    // The first partial dividend: as many digits as the divisor, one more if smaller.
    const int divisorDigits = static_cast<int>(std::to_string(d).size());
    // For 2843 : 45 the first two figures give 28, which is too small, so a third is taken and the
    // work starts with 284. For 45 : 678 there are only two figures to take.
    int taken = std::min(divisorDigits, last + 1);
    if (std::stoll(digits.substr(0, taken)) < d && taken <= last)
        ++taken;
    int column = taken - 1;
    std::int64_t partial = std::stoll(digits.substr(0, taken));
    int partialWidth = taken;
    // One figure more than the divisor has is always enough to reach it, so a partial dividend
    // still too small means that the whole dividend is. The quotient is then 0 and the dividend is
    // written again as the remainder.
    if (partial < d)
        return q == "0" ? remainder(digits) : QStringLiteral("quotient of a smaller dividend");

    // At the start of each turn partial is at least d, so the digit expected here is never 0. The
    // zeros of the quotient are passed over further down, where i moves on as well.
    for (std::size_t i = 0; i < q.size(); ++i) {
        const int digit = q[i] - '0';
        if (digit != partial / d)
            return QStringLiteral("digit %1 is %2, not %3").arg(i).arg(digit).arg(partial / d);
        const std::int64_t product = digit * d;
        if (style == DivisionStyle::ConResta) {
            const DivisionLine *p = reader.next();
            ++row;
            if (!p || p->role != LineRole::Product || p->text != std::to_string(product) ||
                p->column != column || p->row != row || p->width != int(p->text.size()))
                return QStringLiteral("product of digit %1").arg(i);
            const DivisionLine *rule = reader.next();
            // The rule is as wide as the number above the product, leading zeros included: under
            // 049 it spans 3 columns though the product 45 has 2 figures.
            if (!rule || rule->role != LineRole::Rule || rule->column != column ||
                rule->row != row || rule->width != partialWidth)
                return QStringLiteral("rule under product %1").arg(i);
        }
        // As the digit was found to be partial / d, the difference is smaller than the divisor. A
        // difference of 0 is kept as a figure, which is where lines such as 049 get their first
        // zero.
        std::string written = std::to_string(partial - product);
        // With no figure left to bring down, the difference is the remainder, and this must have
        // been the last digit of the quotient.
        if (column == last)
            return i + 1 == q.size() ? remainder(written)
                                     : QStringLiteral("digits left after the last column");
        // Figures come down while the line is smaller than the divisor, each with a 0.
        written += digits[++column];
        // In 2749 : 9, 27 - 27 leaves 0 and the 4 comes down: 04 is smaller than 9, so the
        // quotient must have a 0 there, and the 9 comes down onto the same line. 049 is enough,
        // and the next turn expects 5.
        while (std::stoll(written) < d && column < last) {
            // The index is checked before the digit is read, since a quotient that is too short
            // would be read past its end.
            if (++i >= q.size() || q[i] != '0')
                return QStringLiteral("no 0 in the quotient for %1")
                    .arg(QString::fromStdString(written));
            written += digits[++column];
        }
        // The figures ran out with the line still too small, so the quotient ends in one more 0
        // and the line is the remainder. In 743 : 24, 74 - 72 leaves 2, the 3 makes 23, and the
        // quotient is 30. The line must not appear as a partial dividend as well.
        if (std::stoll(written) < d) {
            if (++i + 1 != q.size() || q[i] != '0')
                return QStringLiteral("no last 0 in the quotient");
            return remainder(written);
        }
        const DivisionLine *line = reader.next();
        ++row;
        if (!line || line->role != LineRole::PartialDividend || line->text != written ||
            line->column != column || line->width != int(written.size()) || line->row != row)
            return QStringLiteral("partial dividend after digit %1: %2 at %3, not %4 at %5")
                .arg(i)
                .arg(line ? QString::fromStdString(line->text) : QString())
                .arg(line ? line->column : -1)
                .arg(QString::fromStdString(written))
                .arg(column);
        // The first figure of the line stands at column - width + 1. For 0000014 ending at column
        // 6 that is 0, the furthest left a line may reach.
        if (column - line->width + 1 < 0)
            return QStringLiteral("line %1 runs left of the dividend").arg(i);
        // The value drops the leading zeros but the width keeps them, as the next rule needs it.
        partial = std::stoll(written);
        partialWidth = line->width;
    }
    // Reached when the quotient has no digits left though a partial dividend was still waiting for
    // one.
    return QStringLiteral("no remainder");
}

// The problems of a run of sheets of one kind, drawn by the row cycle as its sheet draws them.
std::vector<std::pair<std::int32_t, std::int32_t>> drawn(const WorksheetKind &kind, int sheets,
                                                         std::uint32_t semilla) {
    // The settings give the parameters of the kind and the number of sheets; their own semilla
    // stays empty, as the numbers come from the Draws seeded below.
    const SheetSettings settings =
        sheetSettings({.kind = std::string(kind.id),
                       .page = {.n_paginas = sheets, .soluciones = false},
                       .semilla = {}});
    Draws draws(semilla);
    RowCycle cycle(kind.sheet);
    // The run is started before the first row is asked for, and the row is given as many columns
    // as the cycle works with.
    cycle.startRun();
    RowControls row(cycle.constants().columns);
    std::vector<std::pair<std::int32_t, std::int32_t>> problems;
    // Each call that returns true has filled the same row object again, so its problems are copied
    // out before the next call.
    while (cycle.needData(row, settings.parametros, settings.request.page, draws)) {
        for (int c = 0; c < row.columns(); ++c) {
            // A column may have no problem in this row; its text is then empty, and std::stoi
            // would throw on it.
            if (!row.dividendos[c].empty())
                problems.emplace_back(std::stoi(row.dividendos[c]), std::stoi(row.divisores[c]));
        }
    }
    return problems;
}

} // namespace

class tst_LongDivision : public QObject {
    Q_OBJECT

private slots:
    void bothStyles_data();
    void bothStyles();
    void cases_data();
    void cases();
    void prueba();
    void refusesWhatCannotBeDivided_data();
    void refusesWhatCannotBeDivided();
    void everyKindAgainstArithmetic_data();
    void everyKindAgainstArithmetic();
};

// Worked out by hand from the rule, in both styles.
void tst_LongDivision::bothStyles_data() {
    QTest::addColumn<int>("dividendo");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("cociente");
    // In these texts 32@1 is a number whose last figure is in column 1, P marks a product, _2@1 is
    // a rule 2 columns wide ending in column 1, and r marks the remainder.
    QTest::addColumn<QString>("conResta");
    QTest::addColumn<QString>("sinResta");

    // clang-format off
    QTest::newRow("no zero digit") << 8243 << 5 << "1648"
        << "8243@3 P5@0 _1@0 32@1 P30@1 _2@1 24@2 P20@2 _2@2 43@3 P40@3 _2@3 r3@3"
        << "8243@3 32@1 24@2 43@3 r3@3";
    QTest::newRow("04 takes the 9: 049") << 2749 << 9 << "305"
        << "2749@3 P27@1 _2@1 049@3 P45@3 _3@3 r4@3"
        << "2749@3 049@3 r4@3";
    QTest::newRow("03 takes the 6: 036") << 1236 << 12 << "103"
        << "1236@3 P12@1 _2@1 036@3 P36@3 _3@3 r0@3"
        << "1236@3 036@3 r0@3";
    QTest::newRow("one line 000, the remainder") << 1200 << 12 << "100"
        << "1200@3 P12@1 _2@1 r000@3"
        << "1200@3 r000@3";
    // 10 - 10 leaves 0, and with the 1 it is 01, still under 5: a 0 goes to the quotient and the 6
    // makes 016, which gives 3.
    QTest::newRow("a zero amid others") << 60169 << 5 << "12033"
        << "60169@4 P5@0 _1@0 10@1 P10@1 _2@1 016@3 P15@3 _3@3 19@4 P15@4 _2@4 r4@4"
        << "60169@4 10@1 016@3 19@4 r4@4";
    // 230 - 228 leaves 2, and the 5 makes 25, under 38: the quotient ends in 0 and 25 is written
    // only as the remainder.
    QTest::newRow("last digit 0, remainder once") << 724305 << 38 << "19060"
        << "724305@5 P38@1 _2@1 344@2 P342@2 _3@2 230@4 P228@4 _3@4 r25@5"
        << "724305@5 344@2 230@4 r25@5";
    QTest::newRow("only a last 0") << 743 << 24 << "30"
        << "743@2 P72@1 _2@1 r23@2"
        << "743@2 r23@2";
    QTest::newRow("11 takes the 8: 118") << 311842 << 15 << "20789"
        << "311842@5 P30@1 _2@1 118@3 P105@3 _3@3 134@4 P120@4 _3@4 142@5 P135@5 _3@5 r7@5"
        << "311842@5 118@3 134@4 142@5 r7@5";
    // 38689 - 38020 leaves 669, and with the 1 it is 6691, under 7604, so a 0 is written before
    // the 5 comes down to make 66915.
    QTest::newRow("four-digit divisor") << 38689152 << 7604 << "5088"
        << "38689152@7 P38020@4 _5@4 66915@6 P60832@6 _5@6 60832@7 P60832@7 _5@7 r0@7"
        << "38689152@7 66915@6 60832@7 r0@7";
    QTest::newRow("zeros in the dividend only") << 100000 << 7 << "14285"
        << "100000@5 P7@1 _2@1 30@2 P28@2 _2@2 20@3 P14@3 _2@3 60@4 P56@4 _2@4 40@5 P35@5 _2@5 r5@5"
        << "100000@5 30@2 20@3 60@4 40@5 r5@5";
    // The difference 0 and the figures 0, 0, 0, 0, 1 stay under 7 and give five zeros, until the 4
    // makes 0000014 and the last digit 2.
    QTest::newRow("five zeros on one line") << 7000014 << 7 << "1000002"
        << "7000014@6 P7@0 _1@0 0000014@6 P14@6 _7@6 r0@6"
        << "7000014@6 0000014@6 r0@6";
    QTest::newRow("first partial one digit more") << 2843 << 45 << "63"
        << "2843@3 P270@2 _3@2 143@3 P135@3 _3@3 r8@3"
        << "2843@3 143@3 r8@3";
    // Nothing is multiplied or subtracted, so both styles show the same two lines.
    QTest::newRow("dividend smaller") << 45 << 678 << "0" << "45@1 r45@1" << "45@1 r45@1";
    QTest::newRow("dividend smaller, one digit") << 7 << 9 << "0" << "7@0 r7@0" << "7@0 r7@0";
    QTest::newRow("dividend 0") << 0 << 7 << "0" << "0@0 r0@0" << "0@0 r0@0";
    QTest::newRow("dividend equal to divisor") << 12 << 12 << "1"
        << "12@1 P12@1 _2@1 r0@1"
        << "12@1 r0@1";
    // By 1 every difference is 0, so each later line has a zero in front.
    QTest::newRow("divisor 1") << 99999 << 1 << "99999"
        << "99999@4 P9@0 _1@0 09@1 P9@1 _2@1 09@2 P9@2 _2@2 09@3 P9@3 _2@3 09@4 P9@4 _2@4 r0@4"
        << "99999@4 09@1 09@2 09@3 09@4 r0@4";
    QTest::newRow("divisor 1, zeros") << 10203 << 1 << "10203"
        << "10203@4 P1@0 _1@0 002@2 P2@2 _3@2 003@4 P3@4 _3@4 r0@4"
        << "10203@4 002@2 003@4 r0@4";
    // clang-format on
}

void tst_LongDivision::bothStyles() {
    QFETCH(int, dividendo);
    QFETCH(int, divisor);
    QFETCH(QString, cociente);
    QFETCH(QString, conResta);
    QFETCH(QString, sinResta);

    const auto division = LongDivision::work(dividendo, divisor);
    // Stops the test here if the division was refused, before the result is dereferenced.
    QVERIFY(division);
    QCOMPARE(QString::fromStdString(division->cocienteText()), cociente);
    QCOMPARE(describe(division->lines(DivisionStyle::ConResta)), conResta);
    QCOMPARE(describe(division->lines(DivisionStyle::SinResta)), sinResta);
    for (DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
        // Backs up the comparison of texts, which have no rows, with the checks on rows and
        // widths.
        const QString wrong = redo(*division, style);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
}

// The edges of the kinds' bounds and of 32 bits, sin resta.
void tst_LongDivision::cases_data() {
    // The table gives only the lines sin resta; those con resta are checked through redo.
    QTest::addColumn<int>("dividendo");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("cociente");
    QTest::addColumn<int>("resto");
    QTest::addColumn<QString>("sinResta");

    // clang-format off
    QTest::newRow("zeros at the end") << 4500 << 45 << "100" << 0 << "4500@3 r000@3";
    // After the first 1 the difference is 0, and 09 and 099 are both under 99999: two zeros in the
    // quotient, and the remainder keeps the zero in front.
    QTest::newRow("zeros at the end, remainder") << 9999999 << 99999 << "100" << 99
        << "9999999@6 r099@6";
    QTest::newRow("every remainder zero") << 848 << 4 << "212" << 0 << "848@2 04@1 08@2 r0@2";
    QTest::newRow("first partial as long as divisor") << 6143 << 45 << "136" << 23
        << "6143@3 164@2 293@3 r23@3";
    QTest::newRow("dividend smaller, same digits") << 345 << 678 << "0" << 345 << "345@2 r345@2";
    QTest::newRow("1 : 1") << 1 << 1 << "1" << 0 << "1@0 r0@0";
    QTest::newRow("inicio-1 largest") << 81 << 9 << "9" << 0 << "81@1 r0@1";
    QTest::newRow("1-cifra largest") << 999 << 7 << "142" << 5 << "999@2 29@1 19@2 r5@2";
    QTest::newRow("1-cifra-dificil largest") << 99999 << 9 << "11111" << 0
        << "99999@4 09@1 09@2 09@3 09@4 r0@4";
    QTest::newRow("1-cifra-dificil exact largest") << 8982 << 9 << "998" << 0
        << "8982@3 88@2 72@3 r0@3";
    QTest::newRow("2-cifras-dificil by 10") << 999999 << 10 << "99999" << 9
        << "999999@5 99@2 99@3 99@4 99@5 r9@5";
    // 99 - 99 leaves 0, then 09 is too small and 099 is enough; the same happens once more, which
    // gives 1, 0, 1, 0, 1.
    QTest::newRow("2-cifras-dificil by 99") << 999999 << 99 << "10101" << 0
        << "999999@5 099@3 099@5 r0@5";
    QTest::newRow("3-cifras free largest") << 999999 << 100 << "9999" << 99
        << "999999@5 999@3 999@4 999@5 r99@5";
    QTest::newRow("3-cifras exact largest") << 997002 << 999 << "998" << 0
        << "997002@5 9790@4 7992@5 r0@5";
    QTest::newRow("mas-3-cifras free largest") << 9999999 << 1000 << "9999" << 999
        << "9999999@6 9999@4 9999@5 9999@6 r999@6";
    QTest::newRow("mas-3-cifras nine digits") << 999790002 << 99999 << "9998" << 0
        << "999790002@8 997990@6 979990@7 799992@8 r0@8";
    QTest::newRow("largest int by 1") << 2147483647 << 1 << "2147483647" << 0
        << "2147483647@9 01@1 04@2 07@3 04@4 08@5 03@6 06@7 04@8 07@9 r0@9";
    QTest::newRow("largest int by itself") << 2147483647 << 2147483647 << "1" << 0
        << "2147483647@9 r0@9";
    // The first nine figures, 214748364, are one less than the divisor, so the tenth is taken too
    // and the whole dividend is the first partial dividend.
    QTest::newRow("largest int, ten-digit partial") << 2147483647 << 214748365 << "9" << 214748362
        << "2147483647@9 r214748362@9";
    // 2000 - 2000 leaves 0, and the six zeros that come down join it on one line of seven.
    QTest::newRow("largest int by 1000, zeros") << 2000000000 << 1000 << "2000000" << 0
        << "2000000000@9 r0000000@9";
    // clang-format on
}

void tst_LongDivision::cases() {
    QFETCH(int, dividendo);
    QFETCH(int, divisor);
    QFETCH(QString, cociente);
    QFETCH(int, resto);
    QFETCH(QString, sinResta);

    const auto division = LongDivision::work(dividendo, divisor);
    QVERIFY(division);
    QCOMPARE(QString::fromStdString(division->cocienteText()), cociente);
    QCOMPARE(division->resto(), resto);
    QCOMPARE(describe(division->lines(DivisionStyle::SinResta)), sinResta);
    for (DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
        const QString wrong = redo(*division, style);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
}

void tst_LongDivision::prueba() {
    const Prueba prueba = LongDivision::work(1236, 12)->prueba();
    QCOMPARE(prueba.text(), std::string("12 \u00D7 103 + 0 = 1236"));
    QCOMPARE(LongDivision::work(8243, 5)->prueba().text(), std::string("5 \u00D7 1648 + 3 = 8243"));
    // Where 32 bits would overflow had the product been taken first.
    QVERIFY(LongDivision::work(2147483647, 2)->prueba().holds());
    // 5 times 1648 plus 2 is 8242, not 8243, so holds must work the sum out and not take the
    // fields as given.
    QVERIFY(!(Prueba{5, 1648, 2, 8243}.holds()));
}

void tst_LongDivision::refusesWhatCannotBeDivided_data() {
    QTest::addColumn<int>("dividendo");
    QTest::addColumn<int>("divisor");
    QTest::newRow("divisor 0") << 12 << 0;
    QTest::newRow("negative divisor") << 12 << -3;
    QTest::newRow("negative dividend") << -12 << 3;
    QTest::newRow("smallest int") << std::numeric_limits<int>::min() << 1;
}

// A refused division comes back empty. A dividend of 0 is not among these rows, as it can be
// divided and has its working in the tables above.
void tst_LongDivision::refusesWhatCannotBeDivided() {
    QFETCH(int, dividendo);
    QFETCH(int, divisor);
    QVERIFY(!LongDivision::work(dividendo, divisor));
}

void tst_LongDivision::everyKindAgainstArithmetic_data() {
    QTest::addColumn<QString>("kind");
    // The rows come from the list of kinds itself, so a kind added there is tested without a
    // change here.
    for (const WorksheetKind &kind : worksheetKinds()) {
        const QString id = QString::fromUtf8(kind.id.data(), qsizetype(kind.id.size()));
        QTest::newRow(qPrintable(id)) << id;
    }
}

void tst_LongDivision::everyKindAgainstArithmetic() {
    QFETCH(QString, kind);
    const WorksheetKind *worksheet = findWorksheetKind(kind.toStdString());
    // The seed is fixed, so a problem that fails turns up again on the next run.
    const auto problems = drawn(*worksheet, 200, 20240611);
    // 200 sheets with at least 8 problems each make 1600. Without this, a kind that drew nothing
    // would pass, as the loop below would have nothing to check.
    QVERIFY(problems.size() >= 1600);
    for (const auto &[dividendo, divisor] : problems) {
        const auto division = LongDivision::work(dividendo, divisor);
        QVERIFY(division);
        for (DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
            const QString wrong = redo(*division, style);
            // The message names the problem too, since one row of the table covers many of them.
            QVERIFY2(
                wrong.isEmpty(),
                qPrintable(QStringLiteral("%1 : %2: %3").arg(dividendo).arg(divisor).arg(wrong)));
        }
    }
}

// The tests need no application object or event loop, so this main makes none. The moc output is
// included at the end because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(tst_LongDivision)
#include "tst_longdivision.moc"
