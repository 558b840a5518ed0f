#pragma once

#include "core/DivisionForm.h"
#include "core/Sheet.h"

namespace cuentas {

class DesignedDraw;

// The sheet a designed sheet is laid out on: the first of the seed's sheets whose every number
// box holds the largest dividend and divisor the choice can give, three problems a row while
// they fit, two otherwise. The boxes' capacities, figures at 22 pt bold (Liberation Sans in the
// first column, Andika in the others, as the sheets set them):
//   Informe1 (one-digit)    dividends 4, divisors 3
//   Informe2 (two-digit)    dividends 5, divisors 3
//   Informe3 (two-column)   dividends 7, divisors 4
//   WideTwoColumn           dividends 9, divisors 5: Informe3 with its dividend boxes widened
//                           leftwards and its first divisor box as wide as the second, the
//                           brackets where they are
// each with the fifth of an em a screen may round a line wider; a test of the sheets measures
// the boxes against these.
//
// A quotient of more than five figures is as many steps of working, more than the two-column
// sheet's 58 mm hold, in a pupil's hand or in the key at its smallest size (six steps con resta
// are thirteen lines): such choices get TallTwoColumn, two rows of twice the room.
Sheet designedSheet(int dividendFigures, int divisorFigures, int quotientFigures);
// The sheet of a possible choice. With decimals a comma counts as a figure, the dividend as the
// columns its working takes (a 0 for every decimal taken past its own), and a quotient to the
// thousandths by a divisor of two figures goes on a two-problem sheet, for its prueba's width.
Sheet designedSheet(const DesignedDraw &draw);

// How many pages the key of one such sheet takes. One for a choice of whole numbers, as it
// always had. With decimals the prueba stands whole under its working at the key's smallest
// size or larger, so a working of many steps (a decimal divisor rewritten above it, decimals
// taken in the quotient) may need more than the sheet's cell: the sheet's rows are then shared
// among as many pages as the tallest working the choice allows needs, each row's cell as tall as
// the page's room for it. Known from the choice alone, before a problem is drawn, so that a
// sheet's foot names the first of its key's pages.
int designedKeyPages(const DesignedDraw &draw, DivisionForm form = DivisionForm::Caja);
// The rows of a sheet on one page of its key, and the height of each one's cell there: the
// sheet's rows share their room on the page. detailTenths: the sheet's row, in whole tenths.
int keyRowsAPage(int rows, int pages);
double keyCellHeight(int rows, int detailTenths, int pages);

} // namespace cuentas
