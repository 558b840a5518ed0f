/*
 * Checks parseInteger row by row. parse_data fills a table with a text, a fallback and the
 * expected number, and Qt Test calls parse once for each row, where QFETCH reads the columns by
 * name. A text that is an int as a whole must give its number; any other must give back the
 * fallback of its row.
 */
#include "ui/IntegerText.h"

#include <QTest>

using namespace cuentas;

class TestIntegerText : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

void TestIntegerText::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<int>("expected");

    QTest::newRow("digits") << QStringLiteral("12") << 0 << 12;
    QTest::newRow("largest count") << QStringLiteral("99") << 0 << 99;
    // The fallback differs from the result on purpose: taking 0 for a failed reading would give
    // 297 here.
    QTest::newRow("zero") << QStringLiteral("0") << 297 << 0;
    QTest::newRow("leading zeros") << QStringLiteral("007") << 0 << 7;
    QTest::newRow("leading blanks") << QStringLiteral("  5") << 0 << 5;
    QTest::newRow("minus") << QStringLiteral("-5") << 0 << -5;
    QTest::newRow("plus") << QStringLiteral("+5") << 0 << 5;
    QTest::newRow("blank then sign") << QStringLiteral(" -9") << 0 << -9;
    QTest::newRow("length") << QStringLiteral("310") << 297 << 310;

    QTest::newRow("empty") << QString() << 0 << 0;
    QTest::newRow("empty length") << QStringLiteral("") << 297 << 297;
    QTest::newRow("blanks only") << QStringLiteral("   ") << 297 << 297;
    QTest::newRow("sign only") << QStringLiteral("-") << 0 << 0;
    QTest::newRow("trailing blank") << QStringLiteral("5 ") << 0 << 0;
    QTest::newRow("trailing letter") << QStringLiteral("5a") << 0 << 0;
    QTest::newRow("letters") << QStringLiteral("ab") << 297 << 297;
    QTest::newRow("blank after sign") << QStringLiteral("- 5") << 0 << 0;
    QTest::newRow("two signs") << QStringLiteral("--5") << 0 << 0;
    QTest::newRow("decimal point") << QStringLiteral("2.5") << 297 << 297;
    QTest::newRow("decimal comma") << QStringLiteral("2,5") << 297 << 297;
    QTest::newRow("tab") << QStringLiteral("\t5") << 0 << 0;
    QTest::newRow("non-ASCII digit") << QStringLiteral("\u0665") << 0 << 0;
    QTest::newRow("int32 max") << QStringLiteral("2147483647") << 0 << 2147483647;
    // Spelled as a subtraction because 2147483648 does not fit an int, so the plain literal with a
    // minus would have a wider type.
    QTest::newRow("int32 min") << QStringLiteral("-2147483648") << 0 << int(-2147483647 - 1);
    // One above the largest int: the fallback comes back, neither a wrapped -2147483648 nor a
    // clamped 2147483647.
    QTest::newRow("beyond int32") << QStringLiteral("2147483648") << 297 << 297;
    QTest::newRow("far beyond int32") << QStringLiteral("99999999999999999999") << 0 << 0;
}

void TestIntegerText::parse() {
    QFETCH(QString, text);
    QFETCH(int, fallback);
    QFETCH(int, expected);
    QCOMPARE(parseInteger(text, fallback), expected);
}

QTEST_APPLESS_MAIN(TestIntegerText)
#include "tst_integertext.moc"
