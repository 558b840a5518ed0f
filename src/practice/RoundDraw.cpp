/*
 * Takes the problems of a round out of the sheets drawn for a request, either the first count of
 * them or all those of one sheet. Both ways return a copy of the request whose number of sheets is
 * changed to cover the problems taken, so drawing it again gives the same ones.
 */
#include "practice/RoundDraw.h"

#include "core/SheetDraw.h"

#include <algorithm>
#include <stdexcept>

namespace cuentas {

std::vector<Problem> RoundDraw::inOrder(const SheetProblems &sheet) {
    std::vector<Problem> out;
    for (const std::vector<Problem> &row : sheet.rows)
        out.insert(out.end(), row.begin(), row.end());
    return out;
}

RoundProblems RoundDraw::draw(const WorksheetRequest &request, int count) {
    RoundProblems round{{}, request};
    // Every sheet holds a problem at least, and the first sheets of a series are the same
    // whatever their number: as many sheets as problems are enough.
    round.sheets.page.n_paginas = std::max(count, 1);
    const Series drawn = drawSheets(round.sheets);
    int sheets = 0;
    for (const SheetProblems &problems : drawn.sheets) {
        // Sheets are taken whole and the surplus cut afterwards: for 10 problems at 4 a sheet, the
        // third sheet brings 12, the round keeps 10 and asks for 3 sheets.
        if (int(round.problems.size()) >= count)
            break;
        ++sheets;
        for (const Problem &problem : inOrder(problems))
            round.problems.push_back(problem);
    }
    // Checked before the resize, which would otherwise fill the gap with default problems.
    if (int(round.problems.size()) < count)
        throw std::invalid_argument("Las hojas no tienen cuentas bastantes para una ronda.");
    round.problems.resize(std::size_t(count));
    round.sheets.page.n_paginas = sheets;
    return round;
}

RoundProblems RoundDraw::sheet(const WorksheetRequest &request, int sheet) {
    RoundProblems round{{}, request};
    // Draws the series from its first sheet up to the one wanted, which is then the last.
    round.sheets.page.n_paginas = sheet;
    const std::vector<SheetProblems> sheets = drawSheets(round.sheets).sheets;
    if (sheet < 1 || sheet > int(sheets.size()))
        throw std::invalid_argument("Esa hoja no está entre las de la serie.");
    round.problems = inOrder(sheets[std::size_t(sheet) - 1]);
    return round;
}

} // namespace cuentas
