#pragma once

#include <string>

namespace cuentas {

// A whole number as a Spanish text writes a quantity: "8.000.000", "12.500"; from four figures
// down, without a point ("1000", "415").
std::string spanishNumber(long long n);

} // namespace cuentas
