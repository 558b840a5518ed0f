/*
 * Fills the data table of a printing test: a row names a printer, then gives the printed flag, the
 * exact message and the Outcome that the test is to find for it. It has to be called from a test's
 * _data function, because QTest adds columns and rows to the table of the test being prepared. The
 * values of a row must follow the column order and have the columns' exact types.
 */
#include "tests/support/TestPrinter.h"

namespace cuentas {

void TestPrinter::addPrinterCases() {
    QTest::addColumn<QString>("printer");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("ready") << QStringLiteral("PDF") << true << QString() << Outcome::Printed;
    // A paused printer still takes the job, so printed is true while the outcome is Waiting; false
    // goes with NoJob.
    QTest::newRow("paused")
        << QStringLiteral("Pausada") << true
        << QStringLiteral("La impresora «Pausada» está en pausa: el trabajo espera en su cola.")
        << Outcome::Waiting;
    QTest::newRow("paused by CUPS, in its words")
        << QStringLiteral("Parada") << true
        << QStringLiteral("La impresora «Parada» está en pausa (ha fallado un filtro de CUPS): el "
                          "trabajo espera en su cola.")
        << Outcome::Waiting;
    QTest::newRow("refusing jobs")
        << QStringLiteral("Rechaza") << false
        << QStringLiteral("La impresora «Rechaza» no acepta trabajos: no se ha impreso nada.")
        << Outcome::NoJob;
    // Ready when asked; the job itself is turned away.
    QTest::newRow("quota used up") << QStringLiteral("Cupo") << false
                                   << QStringLiteral("La impresora «Cupo» no ha recibido el "
                                                     "trabajo: se ha agotado el cupo de trabajos "
                                                     "de la impresora.")
                                   << Outcome::NoJob;
    // The name holds both > and <, yet the message must blame < alone.
    QTest::newRow("name CUPS cannot address")
        << QStringLiteral("a>b<c") << false
        << QStringLiteral("No se puede imprimir en «a>b<c»: CUPS no admite «<» en la dirección de "
                          "una impresora.")
        << Outcome::NoJob;
}

} // namespace cuentas
