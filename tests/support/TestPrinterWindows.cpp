#include "tests/support/TestPrinter.h"

namespace cuentas {

// The test printers are a private CUPS scheduler's; Windows' printing is tried by hand.
QString TestPrinter::unavailable() {
    return QStringLiteral("En Windows no: las impresoras de prueba son de un CUPS privado "
                          "(scripts/cups-start)");
}

bool TestPrinter::required() {
    return false;
}

QList<TestPrinter::Job> TestPrinter::jobs() {
    return {};
}

QList<TestPrinter::Job> TestPrinter::jobsSince(const QList<Job> &) {
    return {};
}

bool TestPrinter::waitUntilDone(int, int) {
    return false;
}

void TestPrinter::cancel(int) {}

QStringList TestPrinter::logged(int) {
    return {};
}

QString TestPrinter::outputOf(int) {
    return {};
}

QString TestPrinter::checkOutcome(const QList<Job> &, const QString &, Outcome) {
    return {};
}

} // namespace cuentas
