/*
 * Checks the two functions that fence off text from outside with Unicode direction controls.
 * isolated treats a whole text, isolatedQuotes the parts of a message between « and ». Both must
 * return plain left-to-right text unchanged.
 */
#include "texts/OutsideText.h"

#include <QTest>

using namespace cuentas;

namespace {

// U+2068 opens an isolate whose direction follows its first strong letter, and U+2069 closes it,
// so the text inside cannot reorder what stands around it.
const QString kFsi = QStringLiteral("\u2068");
const QString kPdi = QStringLiteral("\u2069");

} // namespace

// Outside text in the windows' sentences keeps to its place, whatever controls it holds.
class tst_OutsideText : public QObject {
    Q_OBJECT

private slots:
    void isolatedText_data() {
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("shown");
        QTest::newRow("left to right, as it is")
            << QStringLiteral("hojas 4B.pdf") << QStringLiteral("hojas 4B.pdf");
        // The override U+202E gets its closing U+202C inside the isolate, before the final U+2069.
        QTest::newRow("an override, closed at its end")
            << QStringLiteral("a\u202Efdp.exe")
            << kFsi + QStringLiteral("a\u202Efdp.exe\u202C") + kPdi;
        // The stray U+2069 would close the outer isolate too early, so it is dropped; the override
        // after it stays and is closed.
        QTest::newRow("a pop of no isolate of its own")
            << QStringLiteral("a\u2069\u202Eb") << kFsi + QStringLiteral("a\u202Eb\u202C") + kPdi;
        // The first closing mark ends the text's own U+2067, the second the isolate put around it.
        QTest::newRow("an isolate left open")
            << QStringLiteral("\u2067abc") << kFsi + QStringLiteral("\u2067abc") + kPdi + kPdi;
        QTest::newRow("balanced, kept")
            << QStringLiteral("x\u2066y\u2069z") << kFsi + QStringLiteral("x\u2066y\u2069z") + kPdi;
        // Holds no control at all: right-to-left letters are enough to call for the isolate.
        QTest::newRow("Hebrew") << QStringLiteral("שלום 3")
                                << kFsi + QStringLiteral("שלום 3") + kPdi;
    }

    void isolatedText() {
        QFETCH(QString, outside);
        QFETCH(QString, shown);
        QCOMPARE(isolated(outside), shown);
    }

    void quotes_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing to isolate")
            << QStringLiteral("No se puede escribir «h.pdf»: Permiso denegado")
            << QStringLiteral("No se puede escribir «h.pdf»: Permiso denegado");
        QTest::newRow("a file's name")
            << QStringLiteral("El archivo «a\u202Eb.cuentas» está dañado.")
            << QStringLiteral("El archivo «") + kFsi + QStringLiteral("a\u202Eb.cuentas\u202C") +
                   kPdi + QStringLiteral("» está dañado.");
        // The quote runs to the second », so the first one counts as part of the name. The plain
        // «c» gets no isolate.
        QTest::newRow("two quotes, a » in the first")
            << QStringLiteral("«a»\u202Eb» y «c»")
            << QStringLiteral("«") + kFsi + QStringLiteral("a»\u202Eb\u202C") + kPdi +
                   QStringLiteral("» y «c»");
        QTest::newRow("a control outside every quote, dropped")
            << QStringLiteral("Serie\u202E 7 «x»") << QStringLiteral("Serie 7 «x»");
        // Without a closing » the quote reaches to the end of the message, and so does its
        // isolate.
        QTest::newRow("a quote left open")
            << QStringLiteral("Tipo «\u202Eab")
            << QStringLiteral("Tipo «") + kFsi + QStringLiteral("\u202Eab\u202C") + kPdi;
    }

    void quotes() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(isolatedQuotes(message), shown);
    }
};

QTEST_APPLESS_MAIN(tst_OutsideText)
#include "tst_outsidetext.moc"
