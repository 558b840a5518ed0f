/*
 * Checks division with decimals, worked as on paper, against workings written out by hand. The
 * number type's text, trimming and parsing come first. Then a table of divisions is run through
 * DecimalDivision::work(), and the rewriting without decimals in the divisor, the lines in both
 * styles, the quotient, the proof and the solution text are compared with the row's columns. The
 * last test holds the problems that must give no working at all.
 */
#include "core/DecimalDivision.h"
#include "tests/support/WorkingText.h"

#include <QTest>

using namespace cuentas;

// Lets a Problem travel through the test table as a column. The macro specialises a Qt template,
// so it stands outside any namespace and spells the type's full name.
Q_DECLARE_METATYPE(cuentas::Problem)

namespace {

using testing::describe;

// Takes each number followed by its decimals, while Problem stores both numbers first and the
// decimals after: problem(4725, 2, 35, 1, 1) is 47,25 : 3,5 with one decimal in the quotient. The
// casts are needed because an int inside braces does not narrow to int8_t by itself.
Problem problem(std::int32_t dividendo, int dd, std::int32_t divisor, int dv, int dq) {
    return {dividendo, divisor, static_cast<std::int8_t>(dd), static_cast<std::int8_t>(dv),
            static_cast<std::int8_t>(dq)};
}

} // namespace

class tst_DecimalDivision : public QObject {
    Q_OBJECT

private slots:
    void numbers();
    void workedByHand_data();
    void workedByHand();
    void refused();
};

void tst_DecimalDivision::numbers() {
    QCOMPARE(QString::fromStdString(DecimalNumber{4396, 2}.text()), QStringLiteral("43,96"));
    QCOMPARE(QString::fromStdString(DecimalNumber{5, 1}.text()), QStringLiteral("0,5"));
    QCOMPARE(QString::fromStdString(DecimalNumber{4, 2}.text()), QStringLiteral("0,04"));
    QCOMPARE(QString::fromStdString(DecimalNumber{0, 0}.text()), QStringLiteral("0"));
    // The text keeps a final 0 that the scale asks for. Dropping it is left to trimmed(), which
    // turns 0,40 into 0,4 and 2,0 into 2.
    QCOMPARE(QString::fromStdString(DecimalNumber{40, 2}.text()), QStringLiteral("0,40"));
    QCOMPARE(QString::fromStdString(DecimalNumber{-5, 1}.text()), QStringLiteral("-0,5"));
    // The outer parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    QCOMPARE(DecimalNumber(DecimalNumber{40, 2}.trimmed()), DecimalNumber({4, 1}));
    QCOMPARE(DecimalNumber(DecimalNumber{20, 1}.trimmed()), DecimalNumber({2, 0}));
    QCOMPARE(DecimalNumber({5, 1}).scaledTo(2), 50);

    // The second argument is the most decimals accepted. Spaces around the number are passed over,
    // and a written final 0 is kept: "0,50" gives 50 with two decimals, not 5 with one.
    QCOMPARE(parseDecimal(" 43,96 ", 3), std::optional<DecimalNumber>({4396, 2}));
    QCOMPARE(parseDecimal("0,50", 3), std::optional<DecimalNumber>({50, 2}));
    QCOMPARE(parseDecimal("7", 0), std::optional<DecimalNumber>({7, 0}));
    // A figure is needed on both sides of the comma, a point or a sign is refused, and "1,2345"
    // has one decimal more than the three allowed.
    for (const char *bad : {"", ",5", "5,", "1,2,3", "1.5", "-1", "1,2345", "a"})
        QVERIFY2(!parseDecimal(bad, 3), bad);
}

void tst_DecimalDivision::workedByHand_data() {
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("rewriting"); // empty: the divisor has no decimals
    QTest::addColumn<QString>("dividend");  // as the working writes it on top
    // Column, from 0, of the figure the comma follows in the worked dividend: 472,5 gives 2. It is
    // -1 when the comma plays no part in the working, as in 850, and also in 0,5, which is worked
    // as a 5 in column 0.
    QTest::addColumn<int>("commaAfter");
    // Each piece is a text, an @ and the column where its last figure stands. P marks a product, _
    // a rule with its width, r the last remainder: in 43,96 : 14, "P42@1 _2@1 19@2" is 42 under
    // the 43, a rule two figures wide, then the 1 left with the 9 brought down.
    QTest::addColumn<QString>("conResta");
    // The same working with the products and rules left out, the numbers staying in the same
    // columns.
    QTest::addColumn<QString>("sinResta");
    QTest::addColumn<QString>("cociente");
    // Written with the numbers as they were given, not as rewritten: 3,6 × 77 + 0,8 = 278,
    // although the working divides 2780 by 36 and leaves 8.
    QTest::addColumn<QString>("prueba");
    QTest::addColumn<QString>("solution");

    // 43 : 14 = 3, 1 left; the 9 is the first decimal: the comma; 19 : 14 = 1, 5; 56 : 14 = 4.
    QTest::newRow("43,96 : 14") << problem(4396, 2, 14, 0, 2) << QString()
                                << QStringLiteral("43,96") << 1
                                << QStringLiteral(
                                       "4396@3 P42@1 _2@1 19@2 P14@2 _2@2 56@3 P56@3 _2@3 r0@3")
                                << QStringLiteral("4396@3 19@2 56@3 r0@3") << QStringLiteral("3,14")
                                << QStringLiteral("14 × 3,14 + 0 = 43,96")
                                << QStringLiteral("3,14(0)");
    // 47 : 35 = 1, 12; 122 : 35 = 3, 17; the 5 is the first decimal: 175 : 35 = 5.
    QTest::newRow("47,25 : 3,5")
        << problem(4725, 2, 35, 1, 1) << QStringLiteral("47,25 : 3,5 → 472,5 : 35")
        << QStringLiteral("472,5") << 2
        << QStringLiteral("4725@3 P35@1 _2@1 122@2 P105@2 _3@2 175@3 P175@3 _3@3 r0@3")
        << QStringLiteral("4725@3 122@2 175@3 r0@3") << QStringLiteral("13,5")
        << QStringLiteral("3,5 × 13,5 + 0 = 47,25") << QStringLiteral("13,5(0)");
    // 850 : 4: 8 : 4 = 2, 0; 05 : 4 = 1, 1; 10 : 4 = 2, 2; a 0 beside it, the comma: 20 : 4 = 5.
    QTest::newRow("85 : 0,4, décimas")
        << problem(85, 0, 4, 1, 1) << QStringLiteral("85 : 0,4 → 850 : 4") << QStringLiteral("850")
        << -1
        << QStringLiteral("850@2 P8@0 _1@0 05@1 P4@1 _2@1 10@2 P8@2 _2@2 20@3 P20@3 _2@3 r0@3")
        << QStringLiteral("850@2 05@1 10@2 20@3 r0@3") << QStringLiteral("212,5")
        << QStringLiteral("0,4 × 212,5 + 0 = 85") << QStringLiteral("212,5(0)");
    // 6538 : 221 = 29, 129 left; two 0s brought down, one a decimal: 29,58, 82 left, which is
    // 0,0082 of the dividend's units: 2,21 × 29,58 = 65,3718.
    QTest::newRow("65,38 : 2,21, centésimas")
        << problem(6538, 2, 221, 2, 2) << QStringLiteral("65,38 : 2,21 → 6538 : 221")
        << QStringLiteral("6538") << -1
        << QStringLiteral("6538@3 P442@2 _3@2 2118@3 P1989@3 _4@3 1290@4 P1105@4 _4@4 1850@5 "
                          "P1768@5 _4@5 r82@5")
        << QStringLiteral("6538@3 2118@3 1290@4 1850@5 r82@5") << QStringLiteral("29,58")
        << QStringLiteral("2,21 × 29,58 + 0,0082 = 65,38") << QStringLiteral("29,58(0,0082)");
    // 49 : 8 = 6, 1; a 0: 10 : 8 = 1, 2; a 0: 20 : 8 = 2, 4 hundredths.
    QTest::newRow("49 : 8, centésimas")
        << problem(49, 0, 8, 0, 2) << QString() << QStringLiteral("49") << -1
        << QStringLiteral("49@1 P48@1 _2@1 10@2 P8@2 _2@2 20@3 P16@3 _2@3 r4@3")
        << QStringLiteral("49@1 10@2 20@3 r4@3") << QStringLiteral("6,12")
        << QStringLiteral("8 × 6,12 + 0,04 = 49") << QStringLiteral("6,12(0,04)");
    // 2780 : 36: 278 : 36 = 7, 26; 260 : 36 = 7, 8, which is 0,8.
    QTest::newRow("278 : 3,6") << problem(278, 0, 36, 1, 0)
                               << QStringLiteral("278 : 3,6 → 2780 : 36") << QStringLiteral("2780")
                               << -1 << QStringLiteral("2780@3 P252@2 _3@2 260@3 P252@3 _3@3 r8@3")
                               << QStringLiteral("2780@3 260@3 r8@3") << QStringLiteral("77")
                               << QStringLiteral("3,6 × 77 + 0,8 = 278")
                               << QStringLiteral("77(0,8)");
    // 7 is smaller: "0,", the 7 stays in the caja as the sheet has it and takes its 0 on the
    // next line, as every remainder does; 70 : 8 = 8, 6; 60 : 8 = 7, 4; 40 : 8 = 5.
    QTest::newRow("7 : 8, milésimas")
        << problem(7, 0, 8, 0, 3) << QString() << QStringLiteral("7") << -1
        << QStringLiteral("7@0 70@1 P64@1 _2@1 60@2 P56@2 _2@2 40@3 P40@3 _2@3 r0@3")
        << QStringLiteral("7@0 70@1 60@2 40@3 r0@3") << QStringLiteral("0,875")
        << QStringLiteral("8 × 0,875 + 0 = 7") << QStringLiteral("0,875(0)");
    // 10 : 5 = 2, 0; the 0 comes down, the comma: 00 is smaller, a 0 in the quotient, and the 5
    // onto the same line: 005 : 5 = 1.
    QTest::newRow("10,05 : 5") << problem(1005, 2, 5, 0, 2) << QString() << QStringLiteral("10,05")
                               << 1 << QStringLiteral("1005@3 P10@1 _2@1 005@3 P5@3 _3@3 r0@3")
                               << QStringLiteral("1005@3 005@3 r0@3") << QStringLiteral("2,01")
                               << QStringLiteral("5 × 2,01 + 0 = 10,05")
                               << QStringLiteral("2,01(0)");
    // "0,": 5 : 4 = 1, 1; 10 : 4 = 2, 2; 20 : 4 = 5.
    QTest::newRow("0,5 : 4, milésimas")
        << problem(5, 1, 4, 0, 3) << QString() << QStringLiteral("0,5") << -1
        << QStringLiteral("5@0 P4@0 _1@0 10@1 P8@1 _2@1 20@2 P20@2 _2@2 r0@2")
        << QStringLiteral("5@0 10@1 20@2 r0@2") << QStringLiteral("0,125")
        << QStringLiteral("4 × 0,125 + 0 = 0,5") << QStringLiteral("0,125(0)");
    // Without decimals, as LongDivision works it.
    QTest::newRow("2749 : 9") << problem(2749, 0, 9, 0, 0) << QString() << QStringLiteral("2749")
                              << -1 << QStringLiteral("2749@3 P27@1 _2@1 049@3 P45@3 _3@3 r4@3")
                              << QStringLiteral("2749@3 049@3 r4@3") << QStringLiteral("305")
                              << QStringLiteral("9 × 305 + 4 = 2749") << QStringLiteral("305(4)");
}

// Runs once for each row of the table. The comparisons go from the rewriting down to the solution,
// and the first that fails ends the row.
void tst_DecimalDivision::workedByHand() {
    QFETCH(Problem, problem);
    QFETCH(QString, rewriting);
    QFETCH(QString, dividend);
    QFETCH(int, commaAfter);
    QFETCH(QString, conResta);
    QFETCH(QString, sinResta);
    QFETCH(QString, cociente);
    QFETCH(QString, prueba);
    QFETCH(QString, solution);

    // work() may give nothing. QVERIFY leaves the test in that case, so the uses of division below
    // have a value.
    const std::optional<DecimalDivision> division = DecimalDivision::work(problem);
    QVERIFY(division);
    // An empty column stands for no rewriting, so the flag is compared for all rows and the text
    // just where there is one.
    QCOMPARE(division->rewritten(), !rewriting.isEmpty());
    if (division->rewritten())
        QCOMPARE(QString::fromStdString(division->rewritingText()), rewriting);
    QCOMPARE(QString::fromStdString(division->dividendText()), dividend);
    QCOMPARE(division->commaAfterColumn(), commaAfter);
    QCOMPARE(describe(division->lines(DivisionStyle::ConResta)), conResta);
    QCOMPARE(describe(division->lines(DivisionStyle::SinResta)), sinResta);
    QCOMPARE(QString::fromStdString(division->cociente().text()), cociente);
    QCOMPARE(QString::fromStdString(division->pruebaText()), prueba);
    QVERIFY(division->pruebaHolds());
    // Made from the problem alone, not from the division worked above, so this also checks that
    // both reach the same quotient and remainder.
    QCOMPARE(QString::fromStdString(solutionItem(problem)), solution);
    // With no decimals anywhere, the two classes have to agree line by line: 2749 : 9 must look
    // the same from either.
    if (!problem.hasDecimals())
        QCOMPARE(
            division->lines(DivisionStyle::ConResta),
            LongDivision::work(problem.dividendo, problem.divisor)->lines(DivisionStyle::ConResta));
}

// Problems without a working: too few decimals in the quotient, a divisor of 0, a dividend below 0
// and a number grown too large. In the last, 999999999 : 0,07 becomes 99999999900 : 7, already far
// past 2147483647.
void tst_DecimalDivision::refused() {
    // A quotient stopped before the dividend's figures are used up.
    QVERIFY(!DecimalDivision::work(problem(4396, 2, 14, 0, 1)));
    QVERIFY(!DecimalDivision::work(problem(4396, 2, 0, 0, 2)));
    QVERIFY(!DecimalDivision::work(problem(-5, 1, 4, 0, 1)));
    // Past 32 bits once the zeros are written.
    QVERIFY(!DecimalDivision::work(problem(999999999, 0, 7, 2, 3)));
    // The solution text still has to be something when there is no working, here for a divisor of
    // 0.
    QCOMPARE(QString::fromStdString(solutionItem(problem(5, 1, 0, 0, 1))), QStringLiteral("?"));
}

// Gives a main() that creates no application object, which these tests don't need. The moc file
// comes after the class because the class is declared in this source file and the generated code
// needs its definition.
QTEST_APPLESS_MAIN(tst_DecimalDivision)
#include "tst_decimaldivision.moc"
