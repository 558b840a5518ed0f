#include "core/DesignedLayout.h"

#include "core/DecimalNumber.h"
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
    const Sheet sheet =
        designedSheet(draw.dividendFigures(), draw.divisorFigures(), draw.quotientFigures());
    // A quotient to the thousandths by a divisor of two figures or more has a prueba too wide
    // for a cell of the three-problem sheets: "100 × 0,099 + 0,099 = 9,999".
    const DivisionChoices &c = draw.choices();
    const bool widePrueba = c.quotientDecimals(0) == kMaxQuotientDecimals &&
                            (c.listed() ? c.largestDivisor() >= 10 * powerOfTen(c.decimales_divisor)
                                        : c.cifras_divisor >= 2);
    if (widePrueba && (sheet == Sheet::Informe1 || sheet == Sheet::Informe2))
        return Sheet::Informe3;
    return sheet;
}

} // namespace cuentas
