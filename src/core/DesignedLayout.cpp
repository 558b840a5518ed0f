#include "DesignedLayout.h"

namespace cuentas {

Sheet designedSheet(int dividendFigures, int divisorFigures) {
    if (divisorFigures <= 3 && dividendFigures <= 4)
        return Sheet::Informe1;
    if (divisorFigures <= 3 && dividendFigures <= 5)
        return Sheet::Informe2;
    if (dividendFigures <= 8)
        return Sheet::Informe3;
    return Sheet::WideTwoColumn;
}

} // namespace cuentas
