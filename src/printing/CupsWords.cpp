/*
 * Turns the print system's fixed English into Spanish by looking it up in two constant tables, one
 * for state keywords and one for whole sentences. Input is stripped of what varies (outer spaces,
 * a severity ending, a full stop, a tail after a semicolon) before it is compared, so the table
 * keys must be written without those parts. An empty result is a signal to the caller:
 * PrinterStatus.cpp drops an empty reason and quotes a message that has no translation. The
 * functions keep no state between calls.
 */
#include "printing/CupsWords.h"

#include <QRegularExpression>

#include <array>
#include <utility>

namespace cuentas {

namespace {

using Pair = std::pair<const char *, const char16_t *>;

// The reasons a desk printer or CUPS itself gives, without their -error, -warning or -report.
const std::array kReasons{
    Pair{"media-empty", u"sin papel"},
    Pair{"media-needed", u"hay que poner papel"},
    Pair{"media-low", u"queda poco papel"},
    Pair{"media-jam", u"papel atascado"},
    Pair{"input-tray-missing", u"falta la bandeja del papel"},
    Pair{"output-tray-missing", u"falta la bandeja de salida"},
    Pair{"output-area-almost-full", u"la bandeja de salida está casi llena"},
    Pair{"output-area-full", u"la bandeja de salida está llena"},
    Pair{"toner-low", u"queda poco tóner"},
    Pair{"toner-empty", u"sin tóner"},
    Pair{"marker-supply-low", u"queda poca tinta o tóner"},
    Pair{"marker-supply-almost-empty", u"casi sin tinta o tóner"},
    Pair{"marker-supply-empty", u"sin tinta o tóner"},
    Pair{"marker-supply-missing", u"falta un cartucho"},
    Pair{"marker-ink-almost-empty", u"casi sin tinta"},
    Pair{"marker-ink-empty", u"sin tinta"},
    Pair{"marker-waste-almost-full", u"el depósito de residuos está casi lleno"},
    Pair{"marker-waste-full", u"el depósito de residuos está lleno"},
    Pair{"developer-low", u"queda poco revelador"},
    Pair{"developer-empty", u"sin revelador"},
    Pair{"opc-near-eol", u"el tambor está a punto de gastarse"},
    Pair{"opc-life-over", u"el tambor está gastado"},
    Pair{"door-open", u"una puerta está abierta"},
    Pair{"cover-open", u"la tapa está abierta"},
    Pair{"interlock-open", u"una tapa está abierta"},
    Pair{"offline", u"desconectada"},
    Pair{"shutdown", u"apagada"},
    Pair{"timed-out", u"ha dejado de responder"},
    Pair{"connecting-to-device", u"conectando con la impresora"},
    Pair{"moving-to-paused", u"pasando a pausa"},
    Pair{"stopping", u"deteniéndose"},
    Pair{"stopped-partly", u"detenida en parte"},
    Pair{"hold-new-jobs", u"retiene los trabajos nuevos"},
    Pair{"spool-area-full", u"la cola de impresión está llena"},
    Pair{"deactivated", u"desactivada"},
    Pair{"other", u"tiene algún problema: mírela"},
    Pair{"cups-missing-filter", u"falta un filtro de CUPS para imprimir en ella"},
    Pair{"cups-insecure-filter", u"un filtro de CUPS no es seguro"},
    Pair{"cups-waiting-for-job-completed", u"esperando a que acabe el trabajo"},
};

// What the scheduler answers a job or a question with, and what it writes as a printer's
// state message.
const std::array kSentences{
    Pair{"Quota limit reached", u"se ha agotado el cupo de trabajos de la impresora"},
    Pair{"Too many active jobs", u"la impresora tiene demasiados trabajos pendientes"},
    Pair{"The printer or class does not exist", u"la impresora no existe"},
    Pair{"The printer or class was not found", u"la impresora no existe"},
    Pair{"The printer or class is not shared", u"la impresora no está compartida"},
    Pair{"Not allowed to print", u"no se permite imprimir en ella"},
    Pair{"Print file was not accepted", u"la impresora no ha aceptado el trabajo"},
    Pair{"Paused", u"en pausa"},
    Pair{"Rejecting Jobs", u"no acepta trabajos"},
    Pair{"Filter failed", u"ha fallado un filtro de CUPS"},
    Pair{"Ready to print", u"preparada"},
    Pair{"Connected to printer", u"conectada"},
    Pair{"Waiting for printer to become available", u"esperando a que la impresora esté libre"},
    Pair{"The printer is not responding", u"la impresora no responde"},
    Pair{"The printer is in use", u"la impresora está ocupada"},
    Pair{"Printer is busy", u"la impresora está ocupada"},
    Pair{"No active connection", u"no hay conexión con el servicio de impresión"},
};

} // namespace

// The comparison covers the whole keyword and respects case, so the order of kReasons does not
// matter and "moving-to-paused" is not taken for "paused".
QString CupsWords::reason(const QString &keyword) {
    static const QRegularExpression severity(QStringLiteral("-(error|warning|report)$"));
    QString bare = keyword.trimmed();
    // The pattern is tied to the end and takes off one ending: "toner-low-warning" becomes
    // "toner-low", while a keyword without a severity stays whole.
    bare.remove(severity);
    // This comes after the ending is removed, so "paused-report" is dropped like "paused". An
    // empty keyword, which splitting an empty list of reasons yields, also ends here instead of
    // showing as «».
    if (bare.isEmpty() || bare == QLatin1String("none") || bare == QLatin1String("paused"))
        return QString();
    for (const auto &[name, spanish] : kReasons)
        if (bare == QLatin1StringView(name))
            return QString::fromUtf16(spanish);
    // The keyword is quoted with its ending, so an unknown "xyz-warning" reads «xyz-warning» and
    // its severity is not lost.
    return QStringLiteral("«%1»").arg(keyword.trimmed());
}

QString CupsWords::sentence(const QString &english) {
    QString text = english.trimmed();
    // Only one full stop goes, and it goes before the semicolon cut and the pattern below, whose
    // end would not match "jobs." otherwise.
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // Some carry a name or a delay after a semicolon: "Printer is busy; will retry in 10 s".
    const QString head = text.section(QLatin1Char(';'), 0, 0).trimmed();
    // Upper and lower case are treated alike here, unlike in reason(), but the head must still
    // equal the whole entry: "Paused by Ana" finds nothing.
    for (const auto &[words, spanish] : kSentences)
        if (head.compare(QLatin1StringView(words), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(spanish);
    static const QRegularExpression notAccepting(
        QStringLiteral("^Destination \"?.*\"? is not accepting jobs$"));
    // The destination's name varies, so no table entry can hold this sentence. The full text is
    // matched, not the head, because a semicolon inside the name would have cut the sentence
    // short.
    if (notAccepting.match(text).hasMatch())
        return QStringLiteral("no acepta trabajos");
    return QString();
}

// Unlike sentence(), this does not return empty, so causeOf() can put the result straight into a
// message.
QString CupsWords::said(const QString &english) {
    const QString spanish = sentence(english);
    if (!spanish.isEmpty())
        return spanish;
    // Starts again from the original, so whatever follows a semicolon stays in the quotation; only
    // the final full stop goes, as the text ends up inside another sentence.
    QString text = english.trimmed();
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return QStringLiteral("CUPS respondió «%1»").arg(text);
}

} // namespace cuentas
