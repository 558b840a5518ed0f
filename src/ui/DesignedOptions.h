#pragma once

#include "core/DivisionChoices.h"
#include "ui/PageOptions.h"

#include <cstdint>
#include <optional>

namespace cuentas {

// What the teacher confirmed for a designed sheet: the choice of divisions and the page options.
struct DesignedAnswer {
    DivisionChoices choices;
    PageAnswer page;
};

// What the designed sheets' command asks before it runs: the choice of divisions, how many
// sheets, how long the print zone, whether the solutions are printed. DesignedSheetDialog
// answers it; tests may stand in for it.
class DesignedOptions {
public:
    virtual ~DesignedOptions() = default;
    // Waits for the user. No answer when nothing is to be made: cancelled, closed, or a count of
    // 0 or no number.
    virtual std::optional<DesignedAnswer> ask() = 0;
};

} // namespace cuentas
