#pragma once

#include "core/DivisionChoices.h"
#include "core/Problems.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cuentas {

// Whom a sheet of a class is for: the name on its pupil's line, and the pupil's own series,
// from which that pupil's sheets are drawn (pupilSeries).
struct SheetPupil {
    std::string name; // UTF-8, as the class's list has it
    std::uint32_t semilla = 0;

    bool operator==(const SheetPupil &) const = default;
};

// What one generation drew: the kind of worksheet, the seed it started from (its "Serie"), and
// every sheet's problems. The same kind and settings from the same seed draw the same sheets.
// A designed sheet keeps the teacher's choice with it, which its problems obey. A class's
// generation keeps the class's series as its seed and each sheet's pupil; a pupil's sheets follow
// one another in the list's order.
struct Series {
    std::string kind;                     // the kind's id, "1-cifra-dificil", or "a-medida"
    std::optional<std::uint32_t> semilla; // none when the draw went on from an earlier one
    std::vector<SheetProblems> sheets;
    std::optional<DivisionChoices> choices = std::nullopt; // of a designed sheet, only
    std::vector<SheetPupil> pupils = {}; // one a sheet for a class; none otherwise

    bool operator==(const Series &) const = default;
};

} // namespace cuentas
