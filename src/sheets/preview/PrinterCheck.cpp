/*
 * Tells whether the system has a printer and supplies the texts for when it has none. An override,
 * shared by the whole process, replaces the system's answer until it is set back to nullopt.
 */
#include "PrinterCheck.h"

#include <QPrinterInfo>

namespace cuentas {

namespace {

std::optional<bool> s_override;

} // namespace

bool PrinterCheck::anyPrinter() {
    // Tests whether an override is present, not its value: one of false returns false here and
    // does not fall through to the system's list.
    if (s_override)
        return *s_override;
    return !QPrinterInfo::availablePrinters().isEmpty();
}

QString PrinterCheck::messageTitle() {
    return QStringLiteral("Tavoleta");
}

QString PrinterCheck::noPrinterMessage() {
    return QStringLiteral("Debe haber alguna impresora instalada en Windows, para poder usar esta "
                          "opción");
}

void PrinterCheck::overrideForTesting(std::optional<bool> available) {
    s_override = available;
}

} // namespace cuentas
