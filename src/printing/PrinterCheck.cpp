/*
 * Tells a missing printer from a print service that does not answer, and words each case for the
 * user. The other queries go through service(), which asks the system afresh at each call unless a
 * test override is set.
 */
#include "printing/PrinterCheck.h"

#include "printing/PrintService.h"
#include "texts/ProgramTexts.h"

#include <QPrinterInfo>

namespace cuentas {

namespace {

std::optional<bool> s_override;

} // namespace

PrinterCheck::Service PrinterCheck::service() {
    if (s_override)
        return *s_override ? Service::Ready : Service::NoPrinters;
    // One listed printer settles the answer, so the print service is asked only when Qt's list is
    // empty.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        return Service::Ready;
    return PrintService::answers() ? Service::NoPrinters : Service::Unreachable;
}

bool PrinterCheck::anyPrinter() {
    return service() == Service::Ready;
}

QString PrinterCheck::noPrinterMessage() {
    // The state is read again here, so it may differ from what an earlier anyPrinter() saw.
    if (service() == Service::Unreachable)
        return serviceMessage(Service::Unreachable);
    return kNoPrinterMessage.toString();
}

QString PrinterCheck::serviceMessage(Service service) {
    switch (service) {
    case Service::Ready:
        break;
    case Service::NoPrinters:
        return QStringLiteral("No hay ninguna impresora instalada.");
    case Service::Unreachable:
        return QStringLiteral("No se puede llegar a ninguna impresora: el servicio de impresión "
                              "(%1) no está en marcha o no responde.")
            .arg(PrintService::name());
    }
    return QString();
}

void PrinterCheck::overrideForTesting(std::optional<bool> available) {
    s_override = available;
}

} // namespace cuentas
