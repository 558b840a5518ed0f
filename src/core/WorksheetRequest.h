#pragma once

#include "core/DivisionChoices.h"
#include "core/DivisionForm.h"
#include "core/PageRequest.h"

#include <cstdint>
#include <optional>
#include <string>

namespace cuentas {

// One request for worksheets, the one value every front end fills and every draw runs from: the
// window's command fills it from the kind and the page dialog's answer, the designed sheets'
// dialog from its choice and answer, the command line from its options. It is plain data;
// nothing global carries it on the way. A class's list goes beside it, not in it.
//
// From the click to the pages:
//   the command (or the command line) -> WorksheetRequest -> sheetSettings() -> SheetJob ->
//   generate(semilla): one run, or each pupil's run on the pupil's own series, on a random
//   stream of the job's own; SheetDraw draws the same problems without laying out a page
struct WorksheetRequest {
    std::string kind; // the kind's id, "1-cifra"
    PageRequest page;
    std::optional<std::uint32_t> semilla; // the series; none: the draw goes on from the stream
    // What a teacher chose, for the kind "a-medida" and only for it.
    std::optional<DivisionChoices> choices = std::nullopt;
    // How the division is written on the sheets and worked on the key.
    DivisionForm form = DivisionForm::Caja;

    bool operator==(const WorksheetRequest &) const = default;
};

} // namespace cuentas
