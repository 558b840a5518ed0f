/*
 * Turns a kind, a teacher's choice or a series into what its columns may hold, then tests problems
 * against that. For a kind, one Column per printed column carries the ranges and holds() checks
 * them; for a choice, only the choice and a column count are kept, and holds() hands the problem
 * to obeys(). Whether m_choices is set decides the path.
 */
#include "core/ProblemBounds.h"

#include "core/DesignedDraw.h"
#include "core/DesignedLayout.h"

namespace cuentas {

namespace {

using Range = ProblemBounds::Range;
using Column = ProblemBounds::Column;

// A bound the kind lacks becomes 0 below and -1 above, so with neither bound the range is 0 to -1
// and holds no value.
Range range(const std::optional<int32_t> &min, const std::optional<int32_t> &max) {
    return {min.value_or(0), max.value_or(-1)};
}

// Exact problems draw their quotient below cociente_max.
Range quotients(const Bounds &b) {
    // Both ends of a Range belong to it, so a cociente_max of 10 gives an upper end of 9; a
    // missing one gives -1.
    return {b.cociente_min.value_or(0), b.cociente_max.value_or(0) - 1};
}

constexpr Range kOneFigure{1, 9};

} // namespace

ProblemBounds ProblemBounds::of(const WorksheetKind &kind) {
    const Bounds &b = kind.bounds;
    ProblemBounds bounds;
    auto &columns = bounds.m_columns;
    switch (kind.sheet) {
    case Sheet::Informe0:
        columns.assign(3, Column{kOneFigure, std::nullopt, quotients(b)});
        break;
    case Sheet::Informe1:
        columns = {Column{kOneFigure, range(b.dividendo_min, b.dividendo_max_1), std::nullopt},
                   Column{kOneFigure, std::nullopt, quotients(b)},
                   Column{kOneFigure, range(b.dividendo_min, b.dividendo_max_2), std::nullopt}};
        break;
    case Sheet::Informe2: {
        const Range divisor = range(b.divisor_min, b.divisor_max_1);
        auto outer = [&](const std::optional<int32_t> &max) {
            // With todas_exactas at 1 the max passed in goes unused: the column has no free
            // dividend.
            if (b.todas_exactas == 1)
                return Column{divisor, std::nullopt, quotients(b)};
            return Column{divisor, range(b.dividendo_min, max), std::nullopt};
        };
        columns = {outer(b.dividendo_max_1), Column{divisor, std::nullopt, quotients(b)},
                   outer(b.dividendo_max_3)};
        break;
    }
    case Sheet::Informe3:
        // Which of its problems are exact follows their count across the sheet: either may be.
        columns = {Column{range(b.divisor_min, b.divisor_max_1),
                          range(b.dividendo_min, b.dividendo_max_1), quotients(b)},
                   Column{range(b.divisor_min, b.divisor_max_2),
                          range(b.dividendo_min, b.dividendo_max_2), quotients(b)}};
        break;
    case Sheet::WideTwoColumn:
    case Sheet::TallTwoColumn:
        // Only designed sheets are laid out on these; a fixed kind there could hold nothing.
        break;
    }
    return bounds;
}

ProblemBounds ProblemBounds::of(const DivisionChoices &choices) {
    ProblemBounds bounds;
    const DesignedDraw draw(choices);
    bounds.m_choices = choices;
    // An impossible choice gets 0 columns, so holds() refuses the problem at its column check,
    // before obeys() is asked.
    bounds.m_designedColumns = draw.possible() ? sheetConstants(designedSheet(draw)).columns : 0;
    return bounds;
}

std::optional<ProblemBounds> ProblemBounds::of(const Series &series) {
    if (series.request.choices) {
        if (!DesignedDraw(*series.request.choices).possible())
            return std::nullopt;
        return of(*series.request.choices);
    }
    const WorksheetKind *kind = findWorksheetKind(series.request.kind);
    if (!kind)
        return std::nullopt;
    return of(*kind);
}

bool ProblemBounds::holds(int column, const Problem &problem) const {
    if (column < 0 || column >= columns())
        return false;
    if (m_choices)
        return obeys(*m_choices, problem);
    const Column &c = m_columns[static_cast<std::size_t>(column)];
    const std::int64_t dividendo = problem.dividendo;
    const std::int64_t divisor = problem.divisor;
    // Keeps the % below from dividing by 0: a kind without divisor_min has a range that starts at
    // 0.
    if (!c.divisor.holds(divisor) || divisor < 1)
        return false;
    // Either way of drawing is enough. With dividends 20 to 90 and quotients 2 to 9, 58 : 7 passes
    // as free; 14 : 7 is below 20 but passes as exact, with quotient 2.
    const bool free = c.dividendo && c.dividendo->holds(dividendo) && dividendo >= divisor;
    const bool exact =
        c.cociente && dividendo % divisor == 0 && c.cociente->holds(dividendo / divisor);
    return free || exact;
}

} // namespace cuentas
