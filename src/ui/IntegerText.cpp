/*
 * Reads a whole text as a signed number in one pass, giving the fallback at the first thing that
 * does not fit.
 */
#include "ui/IntegerText.h"

#include <limits>

namespace cuentas {

int32_t parseInteger(QStringView text, int32_t fallback) {
    qsizetype at = 0;
    while (at < text.size() && text[at] == QLatin1Char(' '))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+'))) {
        negative = text[at] == QLatin1Char('-');
        ++at;
    }
    // Blanks alone, or a sign with nothing after it, end here.
    if (at == text.size())
        return fallback;
    // The magnitude may reach 2^31 only for a negative number.
    const int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + (negative ? 1 : 0);
    int64_t value = 0;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c < u'0' || c > u'9')
            return fallback;
        value = value * 10 + (c - u'0');
        // Checked after every digit, so the 64-bit value cannot overflow however long the text;
        // "2147483648" gives the fallback, "-2147483648" is read.
        if (value > limit)
            return fallback;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

} // namespace cuentas
