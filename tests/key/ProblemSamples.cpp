/*
 * Makes the problems that answer keys are built from, in two ways. drawn runs the real row cycle
 * from a seed and returns what it collected, while largest works out extreme problems from the
 * kind's bounds without drawing anything. Both return one SheetProblems per sheet, holding rows of
 * problems by column.
 */
#include "tests/key/ProblemSamples.h"

#include "core/Draws.h"
#include "core/RowCycle.h"
#include "core/SheetSettings.h"

#include <algorithm>

namespace cuentas {

std::vector<SheetProblems> ProblemSamples::drawn(const WorksheetKind &kind, int sheets,
                                                 std::uint32_t seed) {
    const SheetSettings settings =
        sheetSettings({.kind = std::string(kind.id),
                       .page = {.n_paginas = sheets, .soluciones = false},
                       .semilla = {}});
    Draws draws(seed);
    RowCycle cycle(kind.sheet);
    cycle.startRun();
    RowControls row(cycle.constants().columns);
    // needData does the work as it is called, and false ends the run, so the empty body is
    // complete. The problems are read only after that.
    while (cycle.needData(row, settings.parametros, settings.request.page, draws)) {
    }
    return cycle.problemas();
}

std::vector<SheetProblems> ProblemSamples::largest(const WorksheetKind &kind) {
    const Parameters p =
        sheetSettings({.kind = std::string(kind.id), .page = {}, .semilla = {}}).parametros;
    const SheetConstants &constants = sheetConstants(kind.sheet);
    const bool oneDigit = kind.sheet == Sheet::Informe0 || kind.sheet == Sheet::Informe1;
    const int32_t divisorMin = oneDigit ? 1 : p.divisor_min;
    // cociente_max is exclusive, so the largest quotient is one less.
    const int32_t quotientMax = p.cociente_max - 1;

    std::vector<std::vector<Problem>> candidates(static_cast<std::size_t>(constants.columns));
    for (int c = 0; c < constants.columns; ++c) {
        int32_t divisorMax = oneDigit ? 9 : p.divisor_max_1;
        // Zero marks a column that has only exact problems, such as the middle one of Informe1 and
        // Informe2.
        int32_t dividendMax = 0;
        if (kind.sheet == Sheet::Informe1)
            dividendMax = c == 0 ? p.dividendo_max_1 : c == 2 ? p.dividendo_max_2 : 0;
        if (kind.sheet == Sheet::Informe2)
            dividendMax = c == 0 ? p.dividendo_max_1 : c == 2 ? p.dividendo_max_3 : 0;
        if (kind.sheet == Sheet::Informe3) {
            divisorMax = c == 0 ? p.divisor_max_1 : p.divisor_max_2;
            dividendMax = c == 0 ? p.dividendo_max_1 : p.dividendo_max_2;
        }
        auto &column = candidates[static_cast<std::size_t>(c)];
        if (dividendMax > 0)
            column.insert(column.end(), {{dividendMax, divisorMin}, {dividendMax, divisorMax}});
        // With a largest divisor of 9, a smallest of 1 and a largest quotient of 9, these are 81 :
        // 9 and 9 : 1.
        column.insert(column.end(), {{divisorMax * quotientMax, divisorMax},
                                     {divisorMin * quotientMax, divisorMin}});
    }

    std::size_t sheets = 0;
    for (const auto &column : candidates)
        sheets = std::max(sheets, column.size());
    std::vector<SheetProblems> out(sheets);
    for (std::size_t k = 0; k < sheets; ++k) {
        std::vector<Problem> row;
        // A column with fewer candidates repeats its last one: two candidates beside four give the
        // indexes 0, 1, 1, 1.
        for (const auto &column : candidates)
            row.push_back(column[std::min(k, column.size() - 1)]);
        out[k].rows.assign(static_cast<std::size_t>(constants.filas_por_grupo), row);
    }
    return out;
}

} // namespace cuentas
