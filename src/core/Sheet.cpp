#include "core/Sheet.h"

#include "core/RowGenerators.h"

#include <iterator>

namespace cuentas {

const SheetConstants &sheetConstants(Sheet sheet) {
    static const SheetConstants table[] = {
        {5, 3, 156.104, 508.0, generateRowInforme0},
        {5, 3, 156.104, 508.0, generateRowInforme1},
        {5, 3, 156.104, 508.0, generateRowInforme2},
        {4, 2, 156.104, 582.083, generateRowInforme3},
        // Their rows come from a designed sheet's draw; the generator is never called.
        {4, 2, 156.104, 582.083, generateRowInforme3},
        {2, 2, 156.104, 1164.166, generateRowInforme3},
    };
    static_assert(std::size(table) == kSheetCount);
    return table[static_cast<int>(sheet)];
}

} // namespace cuentas
