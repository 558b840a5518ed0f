/*
 * Checks the random draws used for the problems and the text of their solutions. The draw tests
 * seed a Draws object, take values and compare them with a std::mt19937 stream, with an earlier
 * run or with the allowed range. Draws advance the state kept in that object, so the order of
 * calls decides the values, and seeding again starts the sequence anew. The solution test uses no
 * random numbers: it hands divisions one by one to anotar_solucion, which appends to a single
 * string.
 */
#include "core/Draws.h"
#include "core/SolutionText.h"

#include <QTest>

#include <random>
#include <set>

using namespace cuentas;

// QTest runs each private slot as a test; a slot with the suffix _data fills a table first, and
// its partner then runs once per row.
class tst_Draws : public QObject {
    Q_OBJECT

private slots:
    void generatorIsStandardMt19937Halved();
    void zeroBoundDoesNotAdvance();
    void oneRawValuePerAttempt();
    void sameSeedSameSequence();
    void boundsHold_data();
    void boundsHold();
    void wideBoundsUseAll31Bits();
    void problemaExactoNeverReachesCocienteMax();
    void solutionText_data();
    void solutionText();
};

void tst_Draws::generatorIsStandardMt19937Halved() {
    Draws draws;
    // The 10000th output of mt19937 with its default seed is fixed by the C++ standard.
    draws.sembrar_aleatorio(5489u);
    for (int i = 0; i < 9999; ++i)
        draws.aleatorio(1);
    // The 9999 calls before this one use up a value each. 4123659995 >> 1 is 2061829997, below the
    // bound 2147483647, so taking the remainder leaves the halved output whole.
    QCOMPARE(draws.aleatorio(2147483647), 4123659995u >> 1);
}

void tst_Draws::zeroBoundDoesNotAdvance() {
    Draws draws;
    draws.sembrar_aleatorio(42u);
    const int32_t first = draws.aleatorio(1000);
    const int32_t second = draws.aleatorio(1000);

    draws.sembrar_aleatorio(42u);
    QCOMPARE(draws.aleatorio(0), 0);
    QCOMPARE(draws.aleatorio(0), 0);
    QCOMPARE(draws.aleatorio(1000), first);

    draws.sembrar_aleatorio(42u);
    QCOMPARE(draws.aleatorio(1), 0); // always 0, but it takes a value
    QCOMPARE(draws.aleatorio(1000), second);
}

// A reference stream: the attempts of every draw must take exactly one raw value each.
void tst_Draws::oneRawValuePerAttempt() {
    Draws draws;
    const uint32_t seed = 2024;
    std::mt19937 reference(seed);
    auto raw = [&] {
        return static_cast<int32_t>(reference() >> 1);
    };

    draws.sembrar_aleatorio(seed);
    for (int i = 0; i < 200; ++i) {
        int32_t x;
        do {
            // The remainder is by the maximum plus one, and values under the minimum are thrown
            // away, not shifted: a raw 1234 gives 34 and is drawn again, a raw 1295 gives 95 and
            // is kept.
            x = raw() % 100;
        } while (x < 90);
        QCOMPARE(draws.aleatorio_entre(90, 99), x);

        int32_t y;
        do {
            y = raw() % 1000;
        } while (y < 10 || y < 700);
        QCOMPARE(draws.dividendo_entre(10, 999, 700), y);

        Parameters p;
        p.cociente_min = 5;
        p.cociente_max = 10;
        int32_t q;
        do {
            // Here the remainder is by cociente_max itself, so 5 to 9 can come out and 10 cannot.
            // The dividend is built from the quotient: 7 times 8 gives 56, which divides exactly.
            q = raw() % 10;
        } while (q < 5);
        const Draws::ProblemaExacto exacto = draws.problema_exacto(7, p);
        QCOMPARE(exacto.cociente, q);
        QCOMPARE(exacto.dividendo, 7 * q);
    }
}

void tst_Draws::sameSeedSameSequence() {
    Draws draws;
    // Seeds the shared object on each call, so the 50 values depend on the seed alone and not on
    // what was drawn before.
    auto draw = [&draws](uint32_t seed) {
        draws.sembrar_aleatorio(seed);
        std::vector<int32_t> values;
        for (int i = 0; i < 50; ++i)
            values.push_back(draws.aleatorio_entre(100, 99999));
        return values;
    };
    QCOMPARE(draw(7), draw(7));
    QVERIFY(draw(7) != draw(8));
}

void tst_Draws::boundsHold_data() {
    QTest::addColumn<int>("minimo");
    QTest::addColumn<int>("maximo");
    QTest::addColumn<int>("divisor"); // 0: aleatorio_entre; else dividendo_entre

    QTest::newRow("one digit") << 1 << 9 << 0;
    QTest::newRow("single value") << 5 << 5 << 0;
    QTest::newRow("from zero") << 0 << 3 << 0;
    QTest::newRow("dividend below divisor") << 10 << 99 << 50;
    QTest::newRow("divisor is the maximum") << 10 << 99 << 99;
    QTest::newRow("large") << 10000 << 9999999 << 99999;
}

void tst_Draws::boundsHold() {
    Draws draws;
    QFETCH(int, minimo);
    QFETCH(int, maximo);
    QFETCH(int, divisor);
    draws.sembrar_aleatorio(1u);
    // A dividend may not be smaller than its divisor, so for 10 to 99 with divisor 50 the lowest
    // value allowed is 50.
    const int32_t lowest = divisor ? std::max(minimo, divisor) : minimo;
    std::set<int32_t> seen;
    for (int i = 0; i < 3000; ++i) {
        const int32_t x = divisor ? draws.dividendo_entre(minimo, maximo, divisor)
                                  : draws.aleatorio_entre(minimo, maximo);
        QVERIFY2(x >= lowest && x <= maximo, qPrintable(QString::number(x)));
        seen.insert(x);
    }
    // The widest range checked here has 50 values, about 60 draws for each, and the fixed seed
    // makes the outcome the same on every run.
    if (maximo - lowest < 100) // small ranges are covered whole
        QCOMPARE(int(seen.size()), maximo - lowest + 1);
}

void tst_Draws::wideBoundsUseAll31Bits() {
    Draws draws;
    draws.sembrar_aleatorio(3u);
    int32_t largest = 0;
    for (int i = 0; i < 2000; ++i)
        largest = std::max(largest, draws.aleatorio(10000000));
    // A raw value of 23 bits or fewer ends at 8388607 and could never pass this mark.
    QVERIFY(largest > 9900000);

    std::set<int32_t> digits;
    for (int i = 0; i < 500; ++i)
        digits.insert(draws.divisor_una_cifra());
    QCOMPARE(digits, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

void tst_Draws::problemaExactoNeverReachesCocienteMax() {
    Draws draws;
    Parameters p;
    p.cociente_min = 1;
    p.cociente_max = 10;
    draws.sembrar_aleatorio(9u);
    std::set<int32_t> quotients;
    for (int i = 0; i < 2000; ++i) {
        const Draws::ProblemaExacto e = draws.problema_exacto(9, p);
        quotients.insert(e.cociente);
        QCOMPARE(e.dividendo, 9 * e.cociente);
    }
    QCOMPARE(quotients, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

void tst_Draws::solutionText_data() {
    QTest::addColumn<QList<int>>("problems"); // dividend, divisor, first-of-row flag
    QTest::addColumn<QString>("expected");

    // Each problem adds a space, the quotient, the remainder in brackets and a space; the flag
    // puts " ~" in front. So 43 : 5 with flag 1 gives " ~ 8(3) ".
    QTest::newRow("one-digit row")
        << QList<int>{43, 5, 1, 18, 9, 0, 443, 5, 0} << QStringLiteral(" ~ 8(3)  2(0)  88(3) ");
    QTest::newRow("two rows of a group")
        << QList<int>{43, 5, 1, 18, 9, 0, 443, 5, 0, 97, 4, 1, 63, 7, 0, 250, 6, 0}
        << QStringLiteral(" ~ 8(3)  2(0)  88(3)  ~ 24(1)  9(0)  41(4) ");
    QTest::newRow("exact row") << QList<int>{54, 6, 1, 7, 7, 0, 81, 9, 0}
                               << QStringLiteral(" ~ 9(0)  1(0)  9(0) ");
    QTest::newRow("two-digit row") << QList<int>{843, 15, 1, 60, 15, 0, 6143, 45, 0}
                                   << QStringLiteral(" ~ 56(3)  4(0)  136(23) ");
    QTest::newRow("two-column row")
        << QList<int>{62843, 752, 1, 867143, 631, 0} << QStringLiteral(" ~ 83(427)  1374(149) ");
}

void tst_Draws::solutionText() {
    QFETCH(QList<int>, problems);
    QFETCH(QString, expected);
    std::string soluciones;
    // The list is read in threes, so its length must be a multiple of three.
    for (qsizetype i = 0; i < problems.size(); i += 3)
        anotar_solucion(soluciones, problems[i], problems[i + 1], problems[i + 2] != 0);
    QCOMPARE(QString::fromStdString(soluciones), expected);
}

QTEST_APPLESS_MAIN(tst_Draws)
#include "tst_draws.moc"
