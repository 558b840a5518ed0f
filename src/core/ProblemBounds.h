#pragma once

#include "core/Problems.h"
#include "core/Series.h"
#include "core/WorksheetKinds.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace cuentas {

// What a problem may be in each column of a sheet, as its kind draws it: a divisor in a range,
// and a dividend either drawn freely in a range (never below the divisor) or the divisor times
// a quotient in a range. It only answers whether a problem could have been drawn there; it
// draws nothing. The row generators are the other side of it, and a test holds them together.
// A designed sheet's bounds are the teacher's choice, the same in every column (obeys()).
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
    // A designed sheet's, from its choice.
    static ProblemBounds of(const DivisionChoices &choices);
    // The bounds the series was drawn within, its own choice for a designed sheet; nothing when
    // its kind is unknown or its choice gives no division.
    static std::optional<ProblemBounds> of(const Series &series);

    int columns() const {
        return m_choices ? m_designedColumns : static_cast<int>(m_columns.size());
    }
    // The ranges of a column; a designed sheet's bounds have none.
    const Column &column(int c) const { return m_columns.at(static_cast<std::size_t>(c)); }
    // Whether the problem could stand in that column; never for a column the sheet lacks.
    bool holds(int column, const Problem &problem) const;

private:
    std::vector<Column> m_columns;
    std::optional<DivisionChoices> m_choices;
    int m_designedColumns = 0;
};

} // namespace cuentas
