#pragma once

#include <cstdint>

namespace cuentas {

// The parameter block: a kind's bounds, as the sheet that prints it draws within them (see
// sheetSettings()). All fields are 32-bit signed, as the bounds arithmetic assumes.
//
// The kinds' bounds keep these invariants, without which a draw would repeat for ever:
// divisor_min >= 1; each lower bound <= the upper bound it is used with;
// cociente_min <= cociente_max - 1; every upper bound < INT32_MAX (draws use bound + 1); and the
// largest divisor times (cociente_max - 1) fits in 32 bits.
struct Parameters {
    int32_t dividendo_min = 0;
    int32_t dividendo_max_1 = 0;
    int32_t dividendo_max_2 = 0;
    int32_t dividendo_max_3 = 0;
    int32_t divisor_min = 0;
    int32_t divisor_max_1 = 0;
    int32_t divisor_max_2 = 0;
    int32_t cociente_min = 0;
    int32_t cociente_max = 0;  // exclusive: the largest quotient drawn is cociente_max - 1
    int32_t todas_exactas = 0; // only 1 makes every problem of the two-digit sheet exact

    bool operator==(const Parameters &) const = default;
};

} // namespace cuentas
