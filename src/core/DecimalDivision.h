#pragma once

#include "core/DecimalNumber.h"
#include "core/LongDivision.h"
#include "core/Problems.h"

#include <optional>
#include <string>
#include <vector>

namespace cuentas {

// A division with decimals worked as the classroom does: the divisor's comma taken away and the
// dividend's moved as many places right, zeros written where figures are missing (47,25 : 3,5 is
// worked as 472,5 : 35, 85 : 0,4 as 850 : 4); then the whole-number working of LongDivision, the
// comma going into the quotient as the first decimal figure comes down, and past the dividend's
// own figures a 0 written beside each remainder, once for each decimal still to take. A dividend
// smaller than the divisor starts the quotient "0,". The zero rule holds as for whole numbers.
//
// The working is that of one whole number N: the rewritten dividend's figures and then the zeros
// taken, N = 47,25 : 3,5 → 4725; 49 : 8 to the hundredths → 4900. Its columns are N's figures,
// the written ones first (writtenColumns()); the last remainder is in N's units, and its true
// value is resto(): 278 : 3,6 → 2780 : 36 = 77, last line 8, resto 0,8.
//
// A division without decimals is worked exactly as LongDivision works it.
class DecimalDivision {
public:
    // nullopt unless the divisor is at least 1, the dividend at least 0, the quotient taken at
    // least as far as the dividend's figures go, and N within 32 bits.
    static std::optional<DecimalDivision> work(const Problem &problem);

    const Problem &problem() const { return m_problem; }
    const LongDivision &working() const { return m_working; }
    bool rewritten() const { return m_problem.decimales_divisor > 0; }
    // The divisor as it is worked: 35 of 47,25 : 3,5.
    DecimalNumber rewrittenDivisor() const { return {m_problem.divisor, 0}; }
    // "47,25 : 3,5 → 472,5 : 35", UTF-8.
    std::string rewritingText() const;

    // Columns of N that the rewritten dividend writes; the others are zeros taken past it.
    int writtenColumns() const { return m_written; }
    // The column after which the dividend's comma stands among N's columns, or -1 when it stands
    // before them all ("0,5") or there is none.
    int commaAfterColumn() const { return m_commaAfter; }
    // The dividend as the working writes it on top: the rewritten dividend, as the sheet has it
    // in the caja (7 : 8 → "7").
    std::string dividendText() const;
    // The working's lines; the dividend's carries the figures dividendText() writes. Where the
    // first partial dividend takes zeros past them (7 : 8), it is the next line ("70"), written
    // as every remainder is with its 0.
    std::vector<DivisionLine> lines(DivisionStyle style) const;

    DecimalNumber cociente() const { return {m_working.cociente(), m_problem.decimales_cociente}; }
    // The remainder's true value, trailing zeros dropped: 0,04.
    DecimalNumber resto() const;
    // "3,6 × 77 + 0,8 = 278", UTF-8.
    std::string pruebaText() const;
    // Whether divisor × cociente + resto = dividendo, exactly.
    bool pruebaHolds() const;

private:
    DecimalDivision(const Problem &problem, const LongDivision &working)
        : m_problem(problem)
        , m_working(working) {}

    Problem m_problem;
    LongDivision m_working;
    DecimalNumber m_rewritten;
    int m_written = 0;
    int m_commaAfter = -1;
};

// A problem's answer as every page writes it, the key's own numbers: the quotient and the
// remainder's true value, "6,12" and "0,04"; nullopt for a problem that cannot be worked.
struct Solution {
    std::string cociente;
    std::string resto;
};
std::optional<Solution> solutionOf(const Problem &problem);

// The line of solutions' item of one problem: "6,12(0,04)", "8(3)".
std::string solutionItem(const Problem &problem);

} // namespace cuentas
