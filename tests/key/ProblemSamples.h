#pragma once

#include "core/Problems.h"
#include "core/WorksheetKinds.h"

#include <cstdint>
#include <vector>

namespace cuentas {

// Problems to make keys of, for the tests, the demo and the benchmark.
class ProblemSamples {
public:
    // The problems of a run of sheets of a kind, drawn by the row cycle from the seed, as the
    // sheet's generation draws them; blank rows have none.
    static std::vector<SheetProblems> drawn(const WorksheetKind &kind, int sheets,
                                            std::uint32_t seed);
    // Sheets whose every row holds the kind's largest problems, one sheet per candidate: in each
    // column the largest dividend by the smallest and by the largest divisor, and the largest
    // exact problems, so every column meets the most steps, the widest numbers and the longest
    // prueba the kind can draw.
    static std::vector<SheetProblems> largest(const WorksheetKind &kind);
};

} // namespace cuentas
