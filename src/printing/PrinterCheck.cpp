#include "printing/PrinterCheck.h"

#include "texts/ProgramTexts.h"

#include <QPrinterInfo>

#include <cups/cups.h>

namespace cuentas {

namespace {

std::optional<bool> s_override;

} // namespace

PrinterCheck::Service PrinterCheck::service() {
    if (s_override)
        return *s_override ? Service::Ready : Service::NoPrinters;
    if (!QPrinterInfo::availablePrinters().isEmpty())
        return Service::Ready;
    // A scheduler without printers answers "not found" (or nothing wrong); one that cannot be
    // reached leaves "service unavailable" or another failure behind.
    cups_dest_t *destinations = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinations);
    const ipp_status_t status = cupsLastError();
    cupsFreeDests(count, destinations);
    if (count > 0 || status == IPP_STATUS_OK || status == IPP_STATUS_ERROR_NOT_FOUND)
        return Service::NoPrinters;
    return Service::Unreachable;
}

bool PrinterCheck::anyPrinter() {
    return service() == Service::Ready;
}

QString PrinterCheck::noPrinterMessage() {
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
                              "(CUPS) no está en marcha o no responde.");
    }
    return QString();
}

void PrinterCheck::overrideForTesting(std::optional<bool> available) {
    s_override = available;
}

} // namespace cuentas
