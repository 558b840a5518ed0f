#include "core/PupilSeries.h"

namespace cuentas {

namespace {

// Each step undoes: an xor with the value shifted right by 15 or 16, and a product by an odd
// number modulo 2^32.
constexpr std::uint32_t mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

} // namespace

std::uint32_t pupilSeries(std::uint32_t classSeries, int place) {
    return mix(mix(classSeries) + static_cast<std::uint32_t>(place));
}

} // namespace cuentas
