#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cuentas {

// An exact decimal number: a whole number and how many of its last figures are decimals, so that
// 43,96 is 4396 with 2 and nothing is ever rounded. Written with the decimal comma.
struct DecimalNumber {
    std::int64_t scaled = 0;
    int decimales = 0;

    bool operator==(const DecimalNumber &) const = default;

    // "43,96", "0,5", "0,04", "7"; every decimal written, trailing zeros included.
    std::string text() const;
    // The same value with its trailing decimal zeros dropped: 0,40 is 0,4, 2,0 is 2.
    DecimalNumber trimmed() const;
    // The same value with that many decimals, decimals >= this one's.
    std::int64_t scaledTo(int decimals) const;
};

// 10^exponent, exponent 0 to 18.
std::int64_t powerOfTen(int exponent);

// "43,96", "7", "0,5": digits with at most one comma between digits; blanks around do not
// matter. nullopt for anything else, or past maxDecimals, or past 18 figures.
std::optional<DecimalNumber> parseDecimal(std::string_view text, int maxDecimals);

} // namespace cuentas
