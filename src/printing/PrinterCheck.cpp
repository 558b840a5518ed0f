#include "PrinterCheck.h"

#include "ProgramTexts.h"

#include <QPrinterInfo>

namespace cuentas {

namespace {

std::optional<bool> s_override;

} // namespace

bool PrinterCheck::anyPrinter() {
    if (s_override)
        return *s_override;
    return !QPrinterInfo::availablePrinters().isEmpty();
}

QString PrinterCheck::messageTitle() {
    return kProgramTitle.toString();
}

QString PrinterCheck::noPrinterMessage() {
    return kNoPrinterMessage.toString();
}

void PrinterCheck::overrideForTesting(std::optional<bool> available) {
    s_override = available;
}

} // namespace cuentas
