/*
 * Checks whether a dividend and divisor may stand in a given column of a worksheet kind. The edges
 * table pairs values at the limits with values just past them and asks bounds built from the kind.
 * ofASeries builds the bounds from a Series instead, where the kind may be unknown and the result
 * has to be tested before use.
 */
#include "core/ProblemBounds.h"

#include <QTest>

using namespace cuentas;

// Every problem the kinds draw holds their bounds (tst_rowgenerators); here, what falls outside.
class tst_ProblemBounds : public QObject {
    Q_OBJECT

private slots:
    void edges_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("dividendo");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<bool>("holds");
        // Columns count from 0; D is the dividend and d the divisor.
        auto row = [](const char *name, const char *kind, int column, int D, int d, bool holds) {
            QTest::newRow(name) << QString::fromLatin1(kind) << column << D << d << holds;
        };
        row("free, lowest", "1-cifra", 0, 10, 9, true);
        row("free, highest", "1-cifra", 2, 999, 1, true);
        row("free, over its column's top", "1-cifra", 0, 100, 3, false);
        row("free, under the lowest", "1-cifra-dificil", 0, 99, 3, false);
        row("two figures in a one-figure divisor", "1-cifra", 0, 50, 10, false);
        row("divisor 0", "1-cifra", 0, 50, 0, false);
        row("negative dividend", "2-cifras", 0, -500, 12, false);
        // The top quotient is exclusive: 81 / 9 = 9 holds, while 90 / 9 = 10 does not.
        row("exact, highest quotient", "inicio-1", 1, 81, 9, true);
        row("exact, quotient at cociente_max", "inicio-1", 1, 90, 9, false);
        row("exact, quotient 0", "inicio-1", 1, 0, 9, false);
        row("not exact in an exact column", "1-cifra", 1, 37, 5, false);
        // Every column of this kind is exact, so 61 = 15 * 4 + 1 is refused even in an outer
        // column, and 60 = 15 * 4 holds.
        row("all exact: outer column too", "inicio-2", 0, 61, 15, false);
        row("all exact: outer exact", "inicio-2", 2, 60, 15, true);
        // The product is 99970002, which still fits in an int.
        row("two-column: exact beyond the free top", "mas-3-cifras", 0, 9999 * 9998, 9999, true);
        row("two-column: second divisor only in the second", "mas-3-cifras", 0, 500000, 50000,
            false);
        // The quotient would be 0, so the pair is refused.
        row("two-column: dividend under the divisor", "mas-3-cifras", 1, 20000, 50000, false);
        row("a nine-figure dividend", "2-cifras", 0, 123456789, 12, false);
        row("a column the sheet lacks", "3-cifras", 2, 50000, 500, false);
        row("a negative column", "3-cifras", -1, 50000, 500, false);
    }
    void edges() {
        QFETCH(QString, kind);
        QFETCH(int, column);
        QFETCH(int, dividendo);
        QFETCH(int, divisor);
        QFETCH(bool, holds);
        // The table must name known kinds, since the result of the search is dereferenced at once.
        const ProblemBounds bounds = ProblemBounds::of(*findWorksheetKind(kind.toStdString()));
        QCOMPARE(bounds.holds(column, {dividendo, divisor}), holds);
    }

    void ofASeries() {
        QVERIFY(!ProblemBounds::of(Series{{"no-such-kind", {}, 1u}, {}}));
        const auto bounds = ProblemBounds::of(Series{{"3-cifras", {}, 1u}, {}});
        QVERIFY(bounds);
        QCOMPARE(bounds->columns(), 2);
    }
};

QTEST_APPLESS_MAIN(tst_ProblemBounds)
#include "tst_problembounds.moc"
