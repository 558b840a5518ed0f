#pragma once

#include "core/Parameters.h"
#include "core/Sheet.h"
#include "core/WorksheetRequest.h"

namespace cuentas {

// What a sheet prints from, made from a request by sheetSettings(): the sheet's own copy, so that
// every later generation of it (a new draw for printing or saving) uses the same settings,
// whatever has run since. The request is kept whole; its series is the one first asked for, and
// every generation names its own.
struct SheetSettings {
    Sheet sheet = Sheet::Informe0;
    Parameters parametros; // the kind's bounds; none for a designed sheet
    WorksheetRequest request;

    bool operator==(const SheetSettings &) const = default;
};

// What the request's sheet needs: the kind's sheet and bounds; for designed sheets the sheet that
// holds the choice's largest problems. Throws std::invalid_argument for a kind that does not
// exist, and for a designed sheet without a choice or with one that gives no division.
SheetSettings sheetSettings(const WorksheetRequest &request);

} // namespace cuentas
