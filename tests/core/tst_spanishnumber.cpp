/*
 * Checks the text spanishNumber gives for whole numbers: points between groups of three digits,
 * but only from five figures up, with the sign in front. The rows of grouped_data feed grouped,
 * which Qt Test runs once per row.
 */
#include "core/SpanishNumber.h"

#include <QTest>

#include <climits>

using namespace cuentas;

class tst_SpanishNumber : public QObject {
    Q_OBJECT

private slots:
    void grouped_data() {
        QTest::addColumn<qlonglong>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0LL << QStringLiteral("0");
        QTest::newRow("four figures, no point") << 9999LL << QStringLiteral("9999");
        QTest::newRow("five") << 10000LL << QStringLiteral("10.000");
        QTest::newRow("a million") << 1000000LL << QStringLiteral("1.000.000");
        QTest::newRow("eight million") << 8000000LL << QStringLiteral("8.000.000");
        QTest::newRow("negative") << -123456LL << QStringLiteral("-123.456");
        // LLONG_MIN has no positive counterpart in a qlonglong, so negating it before grouping
        // would overflow.
        QTest::newRow("the smallest")
            << qlonglong(LLONG_MIN) << QStringLiteral("-9.223.372.036.854.775.808");
    }

    void grouped() {
        QFETCH(qlonglong, n);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(spanishNumber(n)), text);
    }
};

QTEST_APPLESS_MAIN(tst_SpanishNumber)
#include "tst_spanishnumber.moc"
