#pragma once

#include <cstdint>
#include <vector>

namespace cuentas {

// One division of a sheet, as the pupil sees it.
struct Problem {
    std::int32_t dividendo = 0;
    std::int32_t divisor = 0;

    bool operator==(const Problem &) const = default;
};

// The problems of one sheet: rows top to bottom, each row's problems left to right; a blank row
// has none.
struct SheetProblems {
    std::vector<std::vector<Problem>> rows;

    bool operator==(const SheetProblems &) const = default;
};

} // namespace cuentas
