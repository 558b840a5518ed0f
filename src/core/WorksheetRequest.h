#pragma once

#include "core/DivisionChoices.h"
#include "core/SheetSettings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace cuentas {

// One request for worksheets, the one value every front end fills and every generation runs
// from: the window's command fills it from the kind and the page dialog's answer, the command
// line from its options. It is plain data; nothing global carries it on the way.
//
// From the click to the pages:
//   the command (or the command line) -> WorksheetRequest -> SheetJob: sheetSettings() -> the
//   sheet -> SheetForm::generate(semilla), once or once a pupil, on a random stream of the
//   sheet's own
struct WorksheetRequest {
    std::string kind;          // the kind's id, "1-cifra"
    int32_t hojas = 0;         // sheets to make; 0 or fewer make none, as typed
    int32_t largo_zona = 2970; // print-zone length, tenths of a millimetre
    bool soluciones = true;
    std::optional<std::uint32_t> semilla; // the series; none: the draw goes on from the stream
    // What a teacher chose, for the kind "a-medida" and only for it.
    std::optional<DivisionChoices> choices = std::nullopt;

    bool operator==(const WorksheetRequest &) const = default;
};

// What the request's sheet needs: the kind's sheet and bounds, the count and length, the
// solutions choice; for designed sheets the choice and the sheet that holds its largest
// problems. Throws std::invalid_argument for a kind that does not exist, and for a designed
// sheet without a choice or with one that gives no division.
SheetSettings sheetSettings(const WorksheetRequest &request);

} // namespace cuentas
