#include "core/DesignedLayout.h"

#include "core/DesignedDraw.h"

namespace cuentas {

Sheet designedSheet(int dividendFigures, int divisorFigures, int quotientFigures) {
    if (quotientFigures > 5)
        return Sheet::TallTwoColumn;
    if (divisorFigures <= 3 && dividendFigures <= 4)
        return Sheet::Informe1;
    if (divisorFigures <= 3 && dividendFigures <= 5)
        return Sheet::Informe2;
    if (divisorFigures <= 4 && dividendFigures <= 7)
        return Sheet::Informe3;
    return Sheet::WideTwoColumn;
}

Sheet designedSheet(const DesignedDraw &draw) {
    return designedSheet(draw.dividendFigures(), draw.divisorFigures(), draw.quotientFigures());
}

} // namespace cuentas
