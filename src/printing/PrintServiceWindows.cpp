#include "printing/PrintService.h"

#include <windows.h>

namespace cuentas {

// The spooler's service is asked for its state; where the service manager cannot be asked,
// printing is left to say what it can.
bool PrintService::answers() {
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    if (!manager)
        return true;
    SC_HANDLE spooler = OpenServiceW(manager, L"Spooler", SERVICE_QUERY_STATUS);
    SERVICE_STATUS status{};
    const bool asked = spooler && QueryServiceStatus(spooler, &status);
    if (spooler)
        CloseServiceHandle(spooler);
    CloseServiceHandle(manager);
    return !asked || status.dwCurrentState == SERVICE_RUNNING;
}

QString PrintService::name() {
    return QStringLiteral("Cola de impresión");
}

} // namespace cuentas
