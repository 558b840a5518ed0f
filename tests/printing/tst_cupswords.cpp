/*
 * Checks the translation of CUPS state keywords and English sentences into Spanish, and then the
 * state and details reported for test printers. The first two are table-driven comparisons of
 * strings and need no scheduler. The printer test goes through real queues, where the same
 * translated phrases turn up as details. The locale is set once before the tests, because the
 * English wording depends on it.
 */
#include "printing/CupsWords.h"
#include "printing/PrinterStatus.h"
#include "tests/support/TestPrinter.h"

#include <QTest>

using namespace cuentas;

// Lets the enum travel in a QVariant, which is how QTest stores the column and QFETCH reads it
// back.
Q_DECLARE_METATYPE(PrinterStatus::State)

// CUPS's English in Spanish, and what the test printers' states come to.
class tst_CupsWords : public QObject {
    Q_OBJECT

private slots:
    // The scheduler answers in the client's language: in English here, as under an English
    // desktop, which is when the program must say it in Spanish itself.
    void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }

    void reasons_data() {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("spanish");
        QTest::newRow("an error") << QStringLiteral("media-empty-error")
                                  << QStringLiteral("sin papel");
        // The severity ending does not change the phrase: -error, -warning and -report are dropped
        // before the lookup, and a bare keyword works as it is.
        QTest::newRow("a warning")
            << QStringLiteral("toner-low-warning") << QStringLiteral("queda poco tóner");
        QTest::newRow("a report") << QStringLiteral("cover-open-report")
                                  << QStringLiteral("la tapa está abierta");
        QTest::newRow("bare") << QStringLiteral("media-jam") << QStringLiteral("papel atascado");
        QTest::newRow("CUPS's own")
            << QStringLiteral("cups-missing-filter-warning")
            << QStringLiteral("falta un filtro de CUPS para imprimir en ella");
        // An empty result means there is nothing to add, as opposed to a keyword that is not
        // known.
        QTest::newRow("none") << QStringLiteral("none") << QString();
        QTest::newRow("paused says no more than the state")
            << QStringLiteral("paused") << QString();
        // An unknown keyword is quoted whole, with its -warning ending still on, so that it can be
        // searched for as CUPS wrote it.
        QTest::newRow("unknown, as CUPS gave it") << QStringLiteral("com.vendor-thing-warning")
                                                  << QStringLiteral("«com.vendor-thing-warning»");
    }
    void reasons() {
        QFETCH(QString, keyword);
        QFETCH(QString, spanish);
        QCOMPARE(CupsWords::reason(keyword), spanish);
    }

    void sentences_data() {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("said");
        QTest::newRow("quota") << QStringLiteral("Quota limit reached.")
                               << QStringLiteral(
                                      "se ha agotado el cupo de trabajos de la impresora");
        // The quoted printer name varies, so the sentence has to be recognised around it; the name
        // is left out of the Spanish.
        QTest::newRow("a name inside")
            << QStringLiteral("Destination \"Rechaza\" is not accepting jobs.")
            << QStringLiteral("no acepta trabajos");
        // Only the part before the semicolon decides the phrase; the retry delay is dropped.
        QTest::newRow("more after a semicolon")
            << QStringLiteral("Printer is busy; will retry in 10 seconds.")
            << QStringLiteral("la impresora está ocupada");
        // Differs from the usual sentence form in its small initial and in having no final full
        // stop, and is still recognised.
        QTest::newRow("case aside")
            << QStringLiteral("filter failed") << QStringLiteral("ha fallado un filtro de CUPS");
        // An unknown sentence is passed on in quotation marks, without its final full stop.
        QTest::newRow("unknown") << QStringLiteral("Something new happened.")
                                 << QStringLiteral("CUPS respondió «Something new happened»");
    }
    void sentences() {
        QFETCH(QString, english);
        QFETCH(QString, said);
        QCOMPARE(CupsWords::said(english), said);
    }

    void testPrinters_data() {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<PrinterStatus::State>("state");
        QTest::addColumn<QStringList>("details");
        QTest::newRow("ready") << QStringLiteral("PDF") << PrinterStatus::State::Ready
                               << QStringList();
        // "paused" and "Paused" both say what the state says.
        QTest::newRow("paused") << QStringLiteral("Pausada") << PrinterStatus::State::Paused
                                << QStringList();
        // Same state as the row above, but here the reason adds something the state does not say,
        // so it is kept as a detail.
        QTest::newRow("paused by CUPS")
            << QStringLiteral("Parada") << PrinterStatus::State::Paused
            << QStringList{QStringLiteral("ha fallado un filtro de CUPS")};
        QTest::newRow("refusing") << QStringLiteral("Rechaza") << PrinterStatus::State::Refusing
                                  << QStringList();
    }
    void testPrinters() {
        QFETCH(QString, printer);
        QFETCH(PrinterStatus::State, state);
        QFETCH(QStringList, details);
        CUENTAS_NEED_TEST_PRINTERS();
        const PrinterStatus status = PrinterStatus::of(printer);
        QCOMPARE(status.state, state);
        QCOMPARE(status.details, details);
        // No job is sent in this test, so none of these queues should report that it is printing.
        QVERIFY(!status.printing);
    }
};

// No widget or window is used, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_CupsWords)
#include "tst_cupswords.moc"
