/*
 * Writes, rescales and reads decimal numbers kept as an integer and a count of decimals, so the
 * arithmetic stays in integers. parseDecimal() builds such a number from text and text() writes it
 * back with its comma.
 */
#include "core/DecimalNumber.h"

namespace cuentas {

std::int64_t powerOfTen(int exponent) {
    std::int64_t value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

std::string DecimalNumber::text() const {
    // Appended, not "-" + text: GCC 12 at -O3 takes the prepend for an overlapping copy.
    if (scaled < 0)
        return std::string("-").append(DecimalNumber{-scaled, decimales}.text());
    std::string digits = std::to_string(scaled);
    if (decimales <= 0)
        return digits;
    // For 4 with 2 decimals, "4" is padded to "004" and the comma goes in two from the end.
    const auto places = static_cast<std::size_t>(decimales);
    // 0,04: the figures before the first decimal one are zeros, and one stands before the comma.
    if (digits.size() <= places)
        digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, 1, ',');
    return digits;
}

DecimalNumber DecimalNumber::trimmed() const {
    DecimalNumber out = *this;
    // The count stops the loop for 0, which divides by 10 forever, and keeps a whole 20 from
    // becoming 2.
    while (out.decimales > 0 && out.scaled % 10 == 0) {
        out.scaled /= 10;
        --out.decimales;
    }
    return out;
}

std::int64_t DecimalNumber::scaledTo(int decimals) const {
    // Fewer decimals than this number has would leave the value unscaled, since powerOfTen() gives
    // 1 for a negative exponent.
    return scaled * powerOfTen(decimals - decimales);
}

std::optional<DecimalNumber> parseDecimal(std::string_view text, int maxDecimals) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    const std::size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    const std::string_view decimals =
        comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    if (whole.empty() || (comma != std::string_view::npos && decimals.empty()))
        return std::nullopt;
    // Tested before the figures are gathered, as 18 of them fit in 64 bits. Leading zeros count
    // too.
    if (static_cast<int>(decimals.size()) > maxDecimals || whole.size() + decimals.size() > 18)
        return std::nullopt;
    DecimalNumber number;
    for (std::string_view part : {whole, decimals}) {
        for (char c : part) {
            // Signs, inner blanks and a second comma, which lands in the decimals, are refused
            // here.
            if (c < '0' || c > '9')
                return std::nullopt;
            number.scaled = number.scaled * 10 + (c - '0');
        }
    }
    number.decimales = static_cast<int>(decimals.size());
    return number;
}

} // namespace cuentas
