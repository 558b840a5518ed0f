#include "app/cli/TerminalText.h"

#include <QStringView>

namespace cuentas {

namespace {

// The marks and overrides that change the direction text is shown in.
bool isBidiControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

QString escape(char32_t c) {
    switch (c) {
    case '\n':
        return QStringLiteral("\\n");
    case '\r':
        return QStringLiteral("\\r");
    case '\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    const QString hex = QString::number(uint(c), 16).toUpper();
    if (c < 0x100)
        return QStringLiteral("\\x") + hex.rightJustified(2, QLatin1Char('0'));
    return QStringLiteral("\\u") + hex.rightJustified(4, QLatin1Char('0'));
}

} // namespace

bool TerminalText::isEscaped(char32_t c) {
    // C0 and C1 controls, DEL, the line and paragraph separators, the bidirectional controls,
    // and a lone surrogate, which no terminal can show.
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || isBidiControl(c) ||
           (c >= 0xD800 && c <= 0xDFFF);
}

QString TerminalText::line(const QString &message) {
    QString shown;
    shown.reserve(message.size());
    for (qsizetype i = 0; i < message.size(); ++i) {
        const QChar unit = message[i];
        char32_t c = unit.unicode();
        qsizetype length = 1;
        if (unit.isHighSurrogate() && i + 1 < message.size() && message[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(unit, message[i + 1]);
            length = 2;
        }
        if (isEscaped(c))
            shown += escape(c);
        else
            shown += QStringView(message).sliced(i, length);
        i += length - 1;
    }
    return shown;
}

} // namespace cuentas
