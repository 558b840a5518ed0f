#pragma once

#include "core/DecimalNumber.h"

#include <cstdint>
#include <vector>

namespace cuentas {

// One division of a sheet, as the pupil sees it. The numbers are whole numbers and their count of
// decimals: 47,25 : 3,5 is 4725 with 2 and 35 with 1; a divisor's last decimal is never 0. The
// quotient is taken to decimales_cociente decimals, at least as many as the dividend's figures
// give once the divisor's comma is taken away. The fixed kinds' divisions have no decimals.
struct Problem {
    std::int32_t dividendo = 0;
    std::int32_t divisor = 0;
    std::int8_t decimales_dividendo = 0;
    std::int8_t decimales_divisor = 0;
    std::int8_t decimales_cociente = 0;

    bool operator==(const Problem &) const = default;

    DecimalNumber dividendNumber() const { return {dividendo, decimales_dividendo}; }
    DecimalNumber divisorNumber() const { return {divisor, decimales_divisor}; }
    bool hasDecimals() const {
        return decimales_dividendo != 0 || decimales_divisor != 0 || decimales_cociente != 0;
    }
};

// The problems of one sheet: rows top to bottom, each row's problems left to right; a blank row
// has none.
struct SheetProblems {
    std::vector<std::vector<Problem>> rows;

    bool operator==(const SheetProblems &) const = default;
};

} // namespace cuentas
