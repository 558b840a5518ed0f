#pragma once

#include <cstdint>

namespace cuentas {

// The series of the pupil at a place of a class's list (0 for the first name), from the class's
// series: each pupil's sheets are a plain draw from that series, so the same class series and the
// same list make the same class again, and `--semilla` with a pupil's series makes that pupil's
// sheets alone.
//
//   pupil = mix(mix(class) + place)   (mod 2^32)
//
// mix is a bijection of the 32-bit numbers (two rounds of xor-shift and odd multiplier, as in
// the "lowbias32" hash), so for one class the places 0 to 2^32 - 1 give different series. The
// inner mix scatters the classes: with a plain "class + place", class 101 would be class 100
// moved up one pupil.
std::uint32_t pupilSeries(std::uint32_t classSeries, int place);

} // namespace cuentas
