#include "printing/PrinterStatus.h"

#include "printing/CupsWords.h"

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
    default:
        return CupsWords::said(QString::fromUtf8(cupsLastErrorString()));
    }
}

// The printer's state message ("Paused", or what the one who paused it wrote), which the
// list of destinations does not carry. Empty when there is none or CUPS does not say.
QString stateMessage(const char *uri) {
    if (!uri || !*uri)
        return QString();
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    ipp_attribute_t *message =
        response ? ippFindAttribute(response, "printer-state-message", IPP_TAG_ZERO) : nullptr;
    const QString text = message ? QString::fromUtf8(ippGetString(message, 0, nullptr)) : QString();
    ippDelete(response);
    return text.trimmed();
}

// The reasons and the message in Spanish, each once, leaving out what the state already says.
QStringList detailsOf(const QByteArray &reasons, const QString &message, const QString &state) {
    QStringList details;
    auto add = [&](const QString &text) {
        if (!text.isEmpty() && text != state && !details.contains(text))
            details.append(text);
    };
    for (const QByteArray &keyword : reasons.split(','))
        add(CupsWords::reason(QString::fromUtf8(keyword)));
    if (!message.isEmpty())
        add(CupsWords::sentence(message).isEmpty() ? QStringLiteral("«%1»").arg(message)
                                                   : CupsWords::sentence(message));
    return details;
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
    const int state = option("printer-state").toInt();
    QString said;
    if (option("printer-is-accepting-jobs") == "false") {
        status.state = State::Refusing;
        said = QStringLiteral("no acepta trabajos");
    } else if (state == IPP_PSTATE_STOPPED) {
        status.state = State::Paused;
        said = QStringLiteral("en pausa");
    }
    status.printing = status.state == State::Ready && state == IPP_PSTATE_PROCESSING;
    status.details = detailsOf(
        option("printer-state-reasons"),
        stateMessage(cupsGetOption("printer-uri-supported", dest->num_options, dest->options)),
        said);
    return status;
}

QString PrinterStatus::lastRequestError(const QString &printer) {
    const ipp_status_t status = cupsLastError();
    return status < IPP_STATUS_REDIRECTION_OTHER_SITE ? QString() : causeOf(status, printer);
}

} // namespace cuentas
