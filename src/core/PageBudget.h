#pragma once

#include <cstdint>

namespace cuentas {

// The resolution the program always computes the page budget with. The formula mixes tenths of a
// millimetre with screen pixels, so a finer screen would print fewer rows although all fit; tying
// it to 96 pixels per inch keeps every machine's sheets alike.
inline constexpr int32_t kReferencePpi = 96;

// A band's height in screen pixels: tenths × ppi / 254, to the nearest pixel, ties to even.
// Worked example at 96 ppi: 156.104 → 59, 508 → 192, 582.083 → 220; at 120 ppi: 74, 240, 275.
int32_t bandPixels(double heightTenths, int32_t ppi);

// Rows at the top of each group that receive problems:
// ((largo_zona − header px) / detail px) × 38 / 100, truncated, at least 1.
// Worked example, 96 ppi, 2970 tenths: (2970 − 59) / 192 = 15, 15 × 38 / 100 = 5.
int32_t filasPorPagina(int32_t largo_zona, int32_t headerPixels, int32_t detailPixels);

} // namespace cuentas
