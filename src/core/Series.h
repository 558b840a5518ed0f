#pragma once

#include "core/Problems.h"
#include "core/WorksheetRequest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cuentas {

// Whom a sheet of a class is for: the name on its pupil's line, the pupil's own series, from
// which that pupil's sheets are drawn (pupilSeries), and the pupil's place in the class's list.
struct SheetPupil {
    std::string name; // UTF-8, as the class's list has it
    std::uint32_t semilla = 0;
    int place = 0; // 0 for the first name

    bool operator==(const SheetPupil &) const = default;
};

// What one generation drew, and from what: the whole request (the kind, the page part, the
// series it started from, a designed sheet's choice) and every sheet's problems. The same
// request from the same series draws the same sheets. A class's generation keeps the class's
// series in its request, the sheets a pupil in its page part, and each sheet's pupil; a pupil's
// sheets follow one another in the list's order.
struct Series {
    // request.semilla is none when the draw went on from an earlier one.
    WorksheetRequest request;
    std::vector<SheetProblems> sheets;
    std::vector<SheetPupil> pupils = {}; // one a sheet for a class; none otherwise
    // Whether request.page is the one the sheets were made with: pages kept by an earlier
    // version of the program have none.
    bool pageKept = true;

    bool operator==(const Series &) const = default;
};

} // namespace cuentas
