#pragma once

#include "report/Document.h"

#include <string_view>

namespace cuentas {

// Sheets as the program makes them, and page files that store other problems than their pages
// show, or problems their kind never draws: what a key must refuse.
class TamperedSheets {
public:
    // Sheets of a kind from the series 48213, solutions on.
    static Document sheets(std::string_view kindId, int count);
    // The problem at sheet, row and column (from 0) stored one more in its dividend, while the
    // page still shows the one drawn.
    static Document storedDiffers(Document sheets, int sheet, int row, int column);
    // The problem's dividend set to `dividendo` alike on the page and in the store.
    static Document bothChanged(Document sheets, int sheet, int row, int column, int dividendo);
    // The problem's dividend and divisor gone from the page, still in the store.
    static Document blanked(Document sheets, int sheet, int row, int column);
};

} // namespace cuentas
