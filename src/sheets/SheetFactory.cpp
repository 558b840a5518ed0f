/*
 * Makes the form for a sheet by way of its table row, found from settings.sheet.
 */
#include "SheetFactory.h"

namespace cuentas {

std::unique_ptr<SheetForm> createSheetForm(const SheetSettings &settings) {
    return sheetDescription(settings.sheet).create(settings);
}

} // namespace cuentas
