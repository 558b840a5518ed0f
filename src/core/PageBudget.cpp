#include "core/PageBudget.h"

#include <cmath>

namespace cuentas {

int32_t bandPixels(double heightTenths, int32_t ppi) {
    // nearbyint rounds ties to even in the default rounding mode.
    return static_cast<int32_t>(std::nearbyint(heightTenths * ppi / 254.0));
}

int32_t filasPorPagina(int32_t largo_zona, int32_t headerPixels, int32_t detailPixels) {
    const int32_t filas = (largo_zona - headerPixels) / detailPixels * 38 / 100;
    return filas < 1 ? 1 : filas;
}

} // namespace cuentas
