#include "practice/RoundDraw.h"

#include "sheets/SheetJob.h"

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
    // A sheet holds at least a few problems: a second draw with enough sheets is rare.
    int &hojas = round.sheets.page.n_paginas;
    for (hojas = 1; hojas <= count; hojas *= 2) {
        SheetJob job(round.sheets);
        const Document document = job.generate(round.sheets.semilla);
        round.problems.clear();
        int sheets = 0;
        for (const SheetProblems &problems : document.series->sheets) {
            if (int(round.problems.size()) >= count)
                break;
            ++sheets;
            for (const Problem &problem : inOrder(problems))
                round.problems.push_back(problem);
        }
        if (int(round.problems.size()) >= count) {
            round.problems.resize(std::size_t(count));
            // The same series makes the same first sheets, whatever their number.
            hojas = sheets;
            return round;
        }
    }
    throw std::invalid_argument("Las hojas no tienen cuentas bastantes para una ronda.");
}

RoundProblems RoundDraw::sheet(const WorksheetRequest &request, int sheet) {
    RoundProblems round{{}, request};
    round.sheets.page.n_paginas = sheet;
    SheetJob job(round.sheets);
    const Document document = job.generate(round.sheets.semilla);
    const std::vector<SheetProblems> &sheets = document.series->sheets;
    if (sheet < 1 || sheet > int(sheets.size()))
        throw std::invalid_argument("Esa hoja no está entre las de la serie.");
    round.problems = inOrder(sheets[std::size_t(sheet) - 1]);
    return round;
}

} // namespace cuentas
