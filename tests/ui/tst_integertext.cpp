#include "IntegerText.h"

#include <QTest>

using namespace cuentas;
using namespace Qt::StringLiterals;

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

    QTest::newRow("digits") << u"12"_s << 0 << 12;
    QTest::newRow("largest count") << u"99"_s << 0 << 99;
    QTest::newRow("zero") << u"0"_s << 297 << 0;
    QTest::newRow("leading zeros") << u"007"_s << 0 << 7;
    QTest::newRow("leading blanks") << u"  5"_s << 0 << 5;
    QTest::newRow("minus") << u"-5"_s << 0 << -5;
    QTest::newRow("plus") << u"+5"_s << 0 << 5;
    QTest::newRow("blank then sign") << u" -9"_s << 0 << -9;
    QTest::newRow("length") << u"310"_s << 297 << 310;

    QTest::newRow("empty") << QString() << 0 << 0;
    QTest::newRow("empty length") << u""_s << 297 << 297;
    QTest::newRow("blanks only") << u"   "_s << 297 << 297;
    QTest::newRow("sign only") << u"-"_s << 0 << 0;
    QTest::newRow("trailing blank") << u"5 "_s << 0 << 0;
    QTest::newRow("trailing letter") << u"5a"_s << 0 << 0;
    QTest::newRow("letters") << u"ab"_s << 297 << 297;
    QTest::newRow("blank after sign") << u"- 5"_s << 0 << 0;
    QTest::newRow("two signs") << u"--5"_s << 0 << 0;
    QTest::newRow("decimal point") << u"2.5"_s << 297 << 297;
    QTest::newRow("decimal comma") << u"2,5"_s << 297 << 297;
    QTest::newRow("tab") << u"\t5"_s << 0 << 0;
    QTest::newRow("non-ASCII digit") << u"\u0665"_s << 0 << 0;
    QTest::newRow("int32 max") << u"2147483647"_s << 0 << 2147483647;
    QTest::newRow("int32 min") << u"-2147483648"_s << 0 << int(-2147483647 - 1);
    QTest::newRow("beyond int32") << u"2147483648"_s << 297 << 297;
    QTest::newRow("far beyond int32") << u"99999999999999999999"_s << 0 << 0;
}

void TestIntegerText::parse() {
    QFETCH(QString, text);
    QFETCH(int, fallback);
    QFETCH(int, expected);
    QCOMPARE(parseInteger(text, fallback), expected);
}

QTEST_APPLESS_MAIN(TestIntegerText)
#include "tst_integertext.moc"
