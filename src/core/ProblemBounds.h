#pragma once

#include "Problems.h"
#include "Series.h"
#include "WorksheetKinds.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace cuentas {

// What a problem may be in each column of a sheet, as its kind draws it: a divisor in a range,
// and a dividend either drawn freely in a range (never below the divisor) or the divisor times
// a quotient in a range. It only answers whether a problem could have been drawn there; it
// draws nothing. The row generators are the other side of it, and a test holds them together.
class ProblemBounds {
public:
    struct Range {
        std::int64_t min = 0;
        std::int64_t max = -1; // empty when below min
        bool holds(std::int64_t value) const { return value >= min && value <= max; }
    };
    struct Column {
        Range divisor;
        std::optional<Range> dividendo; // drawn freely
        std::optional<Range> cociente;  // drawn exact
    };

    // The bounds of the kind's sheet.
    static ProblemBounds of(const WorksheetKind &kind);
    // The bounds the series was drawn within; nothing when its kind is unknown.
    static std::optional<ProblemBounds> of(const Series &series);

    int columns() const { return static_cast<int>(m_columns.size()); }
    const Column &column(int c) const { return m_columns.at(static_cast<std::size_t>(c)); }
    // Whether the problem could stand in that column; never for a column the sheet lacks.
    bool holds(int column, const Problem &problem) const;

private:
    std::vector<Column> m_columns;
};

} // namespace cuentas
