/*
 * Turns a series number typed by hand into 32 bits, refusing in turn text with unseen characters,
 * blank text, text of another form and numbers out of range. Each refusal writes its message
 * through the error pointer, which must not be null, and returns nothing; a success leaves that
 * string untouched.
 */
#include "texts/TypedSeries.h"

#include "core/UnseenText.h"

#include <QRegularExpression>

#include <limits>

namespace cuentas {

std::optional<std::uint32_t> TypedSeries::parse(const QString &typed, QString *error) {
    // As the foot of a sheet writes it, "Serie 41518", or the number alone.
    static const QRegularExpression written(QStringLiteral("^\\s*(?:serie\\s*)?(\\d+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The check for unseen characters reads the text as typed, ends included; the steps after it
    // use the trimmed copy.
    const QString text = typed.trimmed();
    // Said without the text, which would turn the message around.
    if (const std::optional<Unseen> unseen = unseenIn(typed.toStdString())) {
        *error = QStringLiteral("La serie tiene %1: escriba solo el número que lleva cada hoja al "
                                "pie, como «Serie 41518».")
                     .arg(QString::fromStdString(unseenWhat(*unseen)));
        return std::nullopt;
    }
    if (text.isEmpty()) {
        *error = QStringLiteral("Escriba el número de la serie: el que lleva cada hoja al pie, "
                                "como «Serie 41518».");
        return std::nullopt;
    }
    const QRegularExpressionMatch match = written.match(text);
    if (!match.hasMatch()) {
        *error = QStringLiteral("La serie es un número entero, como el que lleva cada hoja al pie: "
                                "«%1» no lo es.")
                     .arg(text);
        return std::nullopt;
    }
    bool ok = false;
    // A number too long for 64 bits clears ok; 4294967296 still fits there, so the comparison
    // refuses it, while 4294967295 passes.
    const qulonglong number = match.captured(1).toULongLong(&ok);
    if (!ok || number > std::numeric_limits<std::uint32_t>::max()) {
        *error = QStringLiteral("La serie debe estar entre 0 y %1: «%2».")
                     .arg(std::numeric_limits<std::uint32_t>::max())
                     .arg(text);
        return std::nullopt;
    }
    return std::uint32_t(number);
}

} // namespace cuentas
