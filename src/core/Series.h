#pragma once

#include "DivisionChoices.h"
#include "Problems.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cuentas {

// What one generation drew: the kind of worksheet, the seed it started from (its "Serie"), and
// every sheet's problems. The same kind and settings from the same seed draw the same sheets.
// A designed sheet keeps the teacher's choice with it, which its problems obey.
struct Series {
    std::string kind;                     // the kind's id, "1-cifra-dificil", or "a-medida"
    std::optional<std::uint32_t> semilla; // none when the draw went on from an earlier one
    std::vector<SheetProblems> sheets;
    std::optional<DivisionChoices> choices = std::nullopt; // of a designed sheet, only

    bool operator==(const Series &) const = default;
};

} // namespace cuentas
