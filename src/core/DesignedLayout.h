#pragma once

#include "Sheet.h"

namespace cuentas {

// The sheet a designed sheet is laid out on: the first of the seed's sheets whose every number
// box holds the largest dividend and divisor the choice can give, three problems a row while
// they fit, two otherwise. The boxes' capacities, figures at 22 pt bold (Liberation Sans in the
// first column, Andika in the others, as the sheets set them):
//   Informe1 (one-digit)    dividends 4, divisors 3
//   Informe2 (two-digit)    dividends 5, divisors 3
//   Informe3 (two-column)   dividends 8, divisors 5
//   WideTwoColumn           dividends 9, divisors 5: Informe3 with its dividend boxes widened
//                           leftwards, the brackets where they are
// A test of the sheets measures the boxes against these.
Sheet designedSheet(int dividendFigures, int divisorFigures);

} // namespace cuentas
