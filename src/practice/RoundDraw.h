#pragma once

#include "core/Problems.h"
#include "core/WorksheetRequest.h"

#include <vector>

namespace cuentas {

// The divisions of a round: the first problems of the sheets a request's kind (or designed
// choice) draws from its series, in the order the sheets show them, so that the same series
// gives the same round, and the sheets that hold them, to print the round with its key.
struct RoundProblems {
    std::vector<Problem> problems;
    WorksheetRequest sheets; // as many sheets as the round takes problems from
};

class RoundDraw {
public:
    // request.semilla must be set; its count of sheets is not read. Throws what the sheet
    // throws for a request that makes none.
    static RoundProblems draw(const WorksheetRequest &request, int count);
    // Every problem of one sheet, 1 to n, of the request's series: the sheet printed with that
    // number at its foot. Throws as draw does.
    static RoundProblems sheet(const WorksheetRequest &request, int sheet);
    // Every problem of a sheet, rows top to bottom, each left to right.
    static std::vector<Problem> inOrder(const SheetProblems &sheet);
};

} // namespace cuentas
