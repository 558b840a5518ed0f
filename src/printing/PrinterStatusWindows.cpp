#include "printing/PrinterStatus.h"

#include <windows.h>

#include <vector>

namespace cuentas {

namespace {

// The spooler's words for a printer's state, each said once.
QStringList detailsOf(DWORD status, DWORD attributes) {
    static const std::pair<DWORD, const char16_t *> kWords[] = {
        {PRINTER_STATUS_OFFLINE, u"sin conexión"},
        {PRINTER_STATUS_PAPER_OUT, u"sin papel"},
        {PRINTER_STATUS_PAPER_JAM, u"papel atascado"},
        {PRINTER_STATUS_PAPER_PROBLEM, u"un problema con el papel"},
        {PRINTER_STATUS_NO_TONER, u"sin tóner"},
        {PRINTER_STATUS_TONER_LOW, u"poco tóner"},
        {PRINTER_STATUS_DOOR_OPEN, u"una tapa abierta"},
        {PRINTER_STATUS_OUTPUT_BIN_FULL, u"la bandeja de salida llena"},
        {PRINTER_STATUS_USER_INTERVENTION, u"pide que alguien la atienda"},
        {PRINTER_STATUS_ERROR, u"en error"},
        {PRINTER_STATUS_NOT_AVAILABLE, u"no disponible"},
        {PRINTER_STATUS_PENDING_DELETION, u"a punto de eliminarse"},
    };
    QStringList details;
    if (attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE)
        details << QStringLiteral("se usa sin conexión");
    for (const auto &[bit, words] : kWords) {
        if (status & bit)
            details << QString::fromUtf16(words);
    }
    details.removeDuplicates();
    return details;
}

} // namespace

// The spooler takes every job into its queue; a paused or offline printer keeps it there, and
// only a printer being removed or in error prints nothing for now.
PrinterStatus PrinterStatus::of(const QString &printer) {
    PrinterStatus status;
    HANDLE handle = nullptr;
    std::wstring name = printer.toStdWString();
    if (!OpenPrinterW(name.data(), &handle, nullptr)) {
        status.state = State::Unreachable;
        status.cause = GetLastError() == ERROR_INVALID_PRINTER_NAME
                           ? QStringLiteral("Windows no la encuentra")
                           : QStringLiteral("la cola de impresión no responde");
        return status;
    }
    DWORD needed = 0;
    GetPrinterW(handle, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    const bool asked = needed > 0 && GetPrinterW(handle, 2, buffer.data(), needed, &needed);
    ClosePrinter(handle);
    if (!asked) {
        status.state = State::Unreachable;
        status.cause = QStringLiteral("la cola de impresión no dice su estado");
        return status;
    }
    const auto *info = reinterpret_cast<const PRINTER_INFO_2W *>(buffer.data());
    if (info->Status & PRINTER_STATUS_PENDING_DELETION)
        status.state = State::Refusing;
    else if (info->Status & (PRINTER_STATUS_PAUSED | PRINTER_STATUS_OFFLINE) ||
             info->Attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE)
        status.state = State::Paused;
    status.printing = status.state == State::Ready && (info->Status & PRINTER_STATUS_PRINTING);
    status.details = detailsOf(info->Status, info->Attributes);
    return status;
}

// Qt's engine hands the job to the spooler with EndDoc and reports a refusal there: once it
// ended well the spooler has the job; whether the printer prints it, Windows tells later.
QString PrinterStatus::lastRequestError(const QString &) {
    return QString();
}

} // namespace cuentas
