#include "PrinterStatus.h"

#include <cups/cups.h>

#include <memory>

namespace cuentas {

namespace {

// CUPS's answer in words for the user; its own text only where nothing better is known.
QString causeOf(ipp_status_t status, const QString &printer) {
    switch (status) {
    case IPP_STATUS_ERROR_NOT_FOUND:
        return QStringLiteral("CUPS no la encuentra");
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return QStringLiteral("no acepta trabajos");
    case IPP_STATUS_ERROR_FORBIDDEN:
        // lpadmin takes such names, but cupsd refuses any request whose address holds one of
        // these ("non-absolute resource").
        for (const QChar c : {u'<', u'"', u'\''})
            if (printer.contains(c))
                return QStringLiteral("CUPS no admite «%1» en la dirección de una impresora")
                    .arg(c);
        return QStringLiteral("CUPS no permite enviarle trabajos");
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return QStringLiteral("CUPS pide una autorización para usarla");
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return QStringLiteral("el servicio de impresión no responde");
    default: {
        QString text = QString::fromUtf8(cupsLastErrorString()).trimmed();
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        return QStringLiteral("CUPS respondió «%1»").arg(text);
    }
    }
}

struct DestDeleter {
    void operator()(cups_dest_t *dest) const { cupsFreeDests(1, dest); }
};
struct InfoDeleter {
    void operator()(cups_dinfo_t *info) const { cupsFreeDestInfo(info); }
};

} // namespace

PrinterStatus PrinterStatus::of(const QString &printer) {
    const qsizetype slash = printer.indexOf(QLatin1Char('/'));
    const QByteArray name = printer.left(slash).toLocal8Bit();
    const QByteArray instance = slash < 0 ? QByteArray() : printer.mid(slash + 1).toLocal8Bit();
    PrinterStatus status;
    const std::unique_ptr<cups_dest_t, DestDeleter> dest(cupsGetNamedDest(
        CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData()));
    if (!dest) {
        status.state = State::Unreachable;
        status.cause = causeOf(cupsLastError(), printer);
        return status;
    }
    // Asks the printer's own address, as a job would: the list of printers may hold a name that
    // CUPS then refuses to be addressed by.
    const std::unique_ptr<cups_dinfo_t, InfoDeleter> info(
        cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
    if (!info) {
        status.state = State::Unreachable;
        status.cause = causeOf(cupsLastError(), printer);
        return status;
    }
    auto option = [&](const char *key) {
        return QByteArray(cupsGetOption(key, dest->num_options, dest->options));
    };
    if (option("printer-is-accepting-jobs") == "false")
        status.state = State::Refusing;
    else if (option("printer-state").toInt() == IPP_PSTATE_STOPPED)
        status.state = State::Paused;
    return status;
}

QString PrinterStatus::lastRequestError(const QString &printer) {
    const ipp_status_t status = cupsLastError();
    return status < IPP_STATUS_REDIRECTION_OTHER_SITE ? QString() : causeOf(status, printer);
}

} // namespace cuentas
