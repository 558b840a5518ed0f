/*
 * Pins the table of worksheet kinds: its order, the lookup by id, the example texts and the bounds
 * that storeBounds writes into a Parameters. The bounds are tested in two ways, first that a kind
 * writes only its own fields, then that the ranges it leaves are not empty and their products fit
 * in 32 bits.
 */
#include "core/Sheet.h"
#include "core/WorksheetKinds.h"

#include <QTest>

#include <climits>

using namespace cuentas;

class tst_WorksheetKinds : public QObject {
    Q_OBJECT

private slots:
    void tableInOrder();
    void storeBoundsLeavesOthersAlone();
    void boundsKeepTheDrawsFinite();
    void examples();
};

void tst_WorksheetKinds::tableInOrder() {
    QStringList ids;
    for (const WorksheetKind &kind : worksheetKinds()) {
        ids << QString::fromUtf8(kind.id);
        // Compares addresses, not contents: the lookup has to return a pointer into the same table
        // that worksheetKinds walks.
        QCOMPARE(findWorksheetKind(kind.id), &kind);
    }
    QCOMPARE(ids, (QStringList{QStringLiteral("inicio-1"), QStringLiteral("1-cifra"),
                               QStringLiteral("1-cifra-dificil"), QStringLiteral("inicio-2"),
                               QStringLiteral("2-cifras"), QStringLiteral("2-cifras-dificil"),
                               QStringLiteral("3-cifras"), QStringLiteral("mas-3-cifras")}));
    QVERIFY(!findWorksheetKind("4-cifras"));
    QCOMPARE(QString::fromUtf8(findWorksheetKind("2-cifras-dificil")->caption),
             QStringLiteral("Divi&siones por 2 cifras, difícil"));
}

void tst_WorksheetKinds::storeBoundsLeavesOthersAlone() {
    Parameters p;
    // These two fields do not belong to 1-cifra, so they get marker values that would show if
    // storeBounds overwrote them.
    p.dividendo_max_3 = 123;
    p.todas_exactas = 1;
    storeBounds(*findWorksheetKind("1-cifra"), p);
    QCOMPARE(p.dividendo_min, 10);
    QCOMPARE(p.dividendo_max_1, 99);
    QCOMPARE(p.dividendo_max_2, 999);
    QCOMPARE(p.cociente_min, 1);
    QCOMPARE(p.cociente_max, 10);
    QCOMPARE(p.dividendo_max_3, 123);
    QCOMPARE(p.todas_exactas, 1);

    storeBounds(*findWorksheetKind("2-cifras"), p);
    // The second call works on the same p. 2-cifras does own these two fields, so the markers 1
    // and 123 give way to 0 and 9999.
    QCOMPARE(p.todas_exactas, 0);
    QCOMPARE(p.dividendo_max_3, 9999);
    QCOMPARE(p.dividendo_max_2, 999); // not read by the two-digit sheet: kept
}

// Bounds that break these would make a draw repeat for ever.
void tst_WorksheetKinds::boundsKeepTheDrawsFinite() {
    for (const WorksheetKind &kind : worksheetKinds()) {
        Parameters p;
        storeBounds(kind, p);
        // The failure message must end in a null, which the QByteArray copy provides whatever
        // follows the id in memory.
        const QByteArray id(kind.id.data(), kind.id.size());
        // cociente_max is exclusive: 1 and 10 mean quotients 1 to 9, and a minimum equal to the
        // maximum would leave nothing to draw.
        QVERIFY2(p.cociente_min <= p.cociente_max - 1, id);
        int64_t largestDivisor = 9;
        switch (kind.sheet) {
        case Sheet::Informe0:
            break;
        case Sheet::Informe1:
            QVERIFY2(p.dividendo_min <= p.dividendo_max_1 && p.dividendo_min <= p.dividendo_max_2,
                     id);
            break;
        case Sheet::Informe2:
            QVERIFY2(p.divisor_min >= 1 && p.divisor_min <= p.divisor_max_1, id);
            // When not all problems are exact, the lowest dividend is the larger of dividendo_min
            // and the largest divisor. It may not pass the maximum of either column that draws a
            // dividend.
            if (p.todas_exactas != 1)
                QVERIFY2(std::max(p.dividendo_min, p.divisor_max_1) <= p.dividendo_max_1 &&
                             std::max(p.dividendo_min, p.divisor_max_1) <= p.dividendo_max_3,
                         id);
            largestDivisor = p.divisor_max_1;
            break;
        case Sheet::Informe3:
            QVERIFY2(p.divisor_min >= 1 && p.divisor_min <= p.divisor_max_1 &&
                         p.divisor_min <= p.divisor_max_2,
                     id);
            QVERIFY2(std::max(p.dividendo_min, p.divisor_max_1) <= p.dividendo_max_1 &&
                         std::max(p.dividendo_min, p.divisor_max_2) <= p.dividendo_max_2,
                     id);
            largestDivisor = std::max(p.divisor_max_1, p.divisor_max_2);
            break;
        case Sheet::WideTwoColumn:
        case Sheet::TallTwoColumn:
            // QFAIL returns from the test, so this case needs no break.
            QFAIL("a fixed kind on the designed sheets' own layout");
        }
        // The product is taken in 64 bits so that the test itself cannot overflow. A divisor of 9
        // with a cociente_max of 10 gives 9 * 9 = 81.
        QVERIFY2(largestDivisor * (p.cociente_max - 1) <= INT32_MAX, id);
    }
}

void tst_WorksheetKinds::examples() {
    for (const WorksheetKind &kind : worksheetKinds()) {
        const QString example = QString::fromUtf8(kind.example);
        QVERIFY(example.startsWith(u'\n'));
        QVERIFY(example.endsWith(QStringLiteral("\n\n")));
        QVERIFY(example.contains(QStringLiteral("\u00AF\u00AF\u00AF"))); // macrons, not hyphens
        QCOMPARE(kind.exampleFontReduction, kind.id == "mas-3-cifras" ? 4 : 0);
    }
    QCOMPARE(
        QString::fromUtf8(findWorksheetKind("inicio-1")->example),
        QStringLiteral("\n       9 |3  \n           ¯¯¯\n\n     45 |5  \n           ¯¯¯¯\n\n"));
}

QTEST_APPLESS_MAIN(tst_WorksheetKinds)
#include "tst_worksheetkinds.moc"
