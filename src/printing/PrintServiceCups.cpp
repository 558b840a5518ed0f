#include "printing/PrintService.h"

#include <cups/cups.h>

namespace cuentas {

// A scheduler without printers answers "not found" (or nothing wrong); one that cannot be
// reached leaves "service unavailable" or another failure behind.
bool PrintService::answers() {
    cups_dest_t *destinations = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinations);
    const ipp_status_t status = cupsLastError();
    cupsFreeDests(count, destinations);
    return count > 0 || status == IPP_STATUS_OK || status == IPP_STATUS_ERROR_NOT_FOUND;
}

QString PrintService::name() {
    return QStringLiteral("CUPS");
}

} // namespace cuentas
