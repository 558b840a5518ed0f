/*
 * Chooses the sheet a designed choice is printed on and how many pages its key needs. The figure
 * counts from DesignedDraw pick the sheet, and a wide prueba may then move the choice to a roomier
 * one. The page count starts from that same sheet and grows until a row's cell holds the tallest
 * working.
 */
#include "core/DesignedLayout.h"

#include "core/DecimalNumber.h"
#include "core/DesignedDraw.h"
#include "core/WorkingRoom.h"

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
    // Asked with 0 divisor decimals, quotientDecimals() gives the furthest any listed divisor can
    // take the quotient. Listed divisors are scaled: with one decimal the limit is 100, that is
    // 10,0.
    const bool widePrueba = c.quotientDecimals(0) == kMaxQuotientDecimals &&
                            (c.listed() ? c.largestDivisor() >= 10 * powerOfTen(c.decimales_divisor)
                                        : c.cifras_divisor >= 2);
    if (widePrueba && (sheet == Sheet::Informe1 || sheet == Sheet::Informe2))
        return Sheet::Informe3;
    return sheet;
}

// Rounds up, so the fullest page sets the cell height: 5 rows on 2 pages give 3.
int keyRowsAPage(int rows, int pages) {
    return (rows + pages - 1) / pages;
}

double keyCellHeight(int rows, int detailTenths, int pages) {
    if (pages <= 1)
        return detailTenths;
    return double(rows) * detailTenths / keyRowsAPage(rows, pages);
}

int designedKeyPages(const DesignedDraw &draw, DivisionForm form) {
    const DivisionChoices &c = draw.choices();
    if (!c.hasDecimals() || !draw.possible())
        return 1;
    const SheetConstants &sheet = sheetConstants(designedSheet(draw));
    const int rows = sheet.filas_por_grupo;
    // A divisor with decimals is rewritten above the working: "47,25 : 3,5 → 472,5 : 35".
    const double needed = WorkingRoom::cellFor(WorkingRoom::tallest(
        draw.quotientFigures(), c.decimales_divisor > 0, form == DivisionForm::Casita));
    const int detail = static_cast<int>(sheet.detailTenths);
    int pages = 1;
    // Stops at one row a page at the latest, even if that cell is still shorter than needed.
    while (pages < rows && keyCellHeight(rows, detail, pages) < needed)
        ++pages;
    return pages;
}

} // namespace cuentas
