/*
 * Checks that kindWindows has one entry for each of worksheetKinds, in the same order, and that
 * kindWindow finds an entry by its id.
 */
#include "core/WorksheetKinds.h"
#include "texts/Utf8.h"
#include "ui/KindWindows.h"

#include <QSet>
#include <QTest>

using namespace cuentas;

class tst_KindWindows : public QObject {
    Q_OBJECT
private slots:
    void everyKindInItsOrder();
    void namesAndModes();
};

void tst_KindWindows::everyKindInItsOrder() {
    const auto kinds = worksheetKinds();
    const auto windows = kindWindows();
    // Must come before the loop: a failing QCOMPARE leaves the method, so windows is not indexed
    // past its end.
    QCOMPARE(windows.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        QCOMPARE(fromUtf8(windows[i].id), fromUtf8(kinds[i].id));
        // Compares addresses, so the lookup must return the table's own entry and not an equal
        // copy.
        QCOMPARE(&kindWindow(kinds[i].id), &windows[i]);
    }
    QVERIFY_THROWS_EXCEPTION(std::logic_error, kindWindow("4-cifras"));
}

void tst_KindWindows::namesAndModes() {
    QStringList items;
    QSet<QString> buttons;
    for (const KindWindow &window : kindWindows()) {
        items << fromUtf8(window.item);
        buttons << fromUtf8(window.button.name);
        // Compares two bools: "3-cifras" must be modeless and every other window must not be.
        QCOMPARE(window.preview == PreviewMode::Modeless, window.id == "3-cifras");
    }
    QCOMPARE(items,
             (QStringList{
                 QStringLiteral("m_dividir_inicio"), QStringLiteral("m_dividir1cifra"),
                 QStringLiteral("m_dividir1cifra_dif"), QStringLiteral("N7"),
                 QStringLiteral("m_dividir_2cifras"), QStringLiteral("Divisionespor2cifrasdifcil1"),
                 QStringLiteral("m_dividir_3cifras"), QStringLiteral("m_dividir_mas3cifras")}));
    // A set drops duplicates, so equal sizes mean that no two windows share a button name.
    QCOMPARE(buttons.size(), qsizetype(kindWindows().size()));
}

QTEST_GUILESS_MAIN(tst_KindWindows)
#include "tst_kindwindows.moc"
