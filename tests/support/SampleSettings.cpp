/*
 * Turns a kind and a sheet count into a request with a fixed series, and that into sheet settings.
 */
#include "tests/support/SampleSettings.h"

namespace cuentas {

SheetSettings SampleSettings::of(std::string_view kindId, int sheets) {
    return sheetSettings(request(kindId, sheets));
}

WorksheetRequest SampleSettings::request(std::string_view kindId, int sheets) {
    return {.kind = std::string(kindId), .page = {.n_paginas = sheets}, .semilla = 48213};
}

} // namespace cuentas
