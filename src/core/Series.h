#pragma once

#include "Problems.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cuentas {

// What one generation drew: the kind of worksheet, the seed it started from (its "Serie"), and
// every sheet's problems. The same kind and settings from the same seed draw the same sheets.
struct Series {
    std::string kind;                     // the kind's id, "1-cifra-dificil"
    std::optional<std::uint32_t> semilla; // none when the draw went on from an earlier one
    std::vector<SheetProblems> sheets;

    bool operator==(const Series &) const = default;
};

} // namespace cuentas
