/*
 * Writes a whole number with a point between its groups of three figures, working on the decimal
 * digits of its magnitude and putting the sign back last.
 */
#include "core/SpanishNumber.h"

namespace cuentas {

std::string spanishNumber(long long n) {
    const bool negative = n < 0;
    // As unsigned, so that the smallest number has its opposite.
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    if (digits.size() <= 4) {
        out = digits;
    } else {
        for (std::size_t i = 0; i < digits.size(); ++i) {
            // A point goes where a multiple of three figures remains: in 12500, at i = 2. At i = 0
            // none, or 415000 would start with one.
            if (i > 0 && (digits.size() - i) % 3 == 0)
                out += '.';
            out += digits[i];
        }
    }
    return negative ? "-" + out : out;
}

} // namespace cuentas
