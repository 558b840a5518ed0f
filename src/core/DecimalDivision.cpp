/*
 * Works a division with decimals by scaling it to one whole-number division, then reads the result
 * back as decimals. work() checks the problem, hands the scaled dividend to LongDivision and sets
 * the column counts that lines() later cuts by. Quotient, remainder and proof all come from that
 * stored working, and solutionOf() and solutionItem() take the same path for the bare answer.
 */
#include "core/DecimalDivision.h"

#include "core/DivisionChoices.h"

#include <algorithm>
#include <limits>

namespace cuentas {

std::optional<DecimalDivision> DecimalDivision::work(const Problem &p) {
    const int dd = p.decimales_dividendo;
    const int dv = p.decimales_divisor;
    const int dq = p.decimales_cociente;
    // The last test keeps shift from going negative: 47,25 : 3,5 with no quotient decimals has 0 <
    // 2 - 1 and is refused.
    if (p.divisor < 1 || p.dividendo < 0 || dd < 0 || dv < 0 || dq < 0 || dd > 9 || dv > 9 ||
        dq > 9 || dq < dd - dv)
        return std::nullopt;
    // The zeros the comma's move writes, then the decimals the quotient takes past the dividend's.
    const int writtenZeros = std::max(0, dv - dd);
    const int shift = dq + dv - dd;
    const std::int64_t n = std::int64_t{p.dividendo} * powerOfTen(shift);
    if (n > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    const std::optional<LongDivision> working =
        LongDivision::work(static_cast<std::int32_t>(n), p.divisor);
    if (!working)
        return std::nullopt;
    DecimalDivision division(p, *working);
    division.m_rewritten = {std::int64_t{p.dividendo} * powerOfTen(writtenZeros),
                            std::max(0, dd - dv)};
    // Zeros taken past the dividend are columns of N but not written ones: 49 : 8 to the
    // hundredths has N = 4900, 2 taken, 2 written. Scaling adds no figures to a dividend of 0, so
    // nothing is subtracted.
    const int taken = p.dividendo == 0 ? 0 : shift - writtenZeros;
    division.m_written = std::max(1, figuresOf(n) - taken);
    // 472,5 has 4 written columns and 1 decimal, so 3 whole figures and the comma after column 2,
    // counted from 0.
    const int whole = division.m_written - division.m_rewritten.decimales;
    division.m_commaAfter = division.m_rewritten.decimales > 0 && whole > 0 ? whole - 1 : -1;
    return division;
}

std::string DecimalDivision::rewritingText() const {
    return m_problem.dividendNumber().text() + " : " + m_problem.divisorNumber().text() +
           " \u2192 " + m_rewritten.text() + " : " + rewrittenDivisor().text();
}

std::string DecimalDivision::dividendText() const {
    return m_rewritten.text();
}

std::vector<DivisionLine> DecimalDivision::lines(DivisionStyle style) const {
    std::vector<DivisionLine> out = m_working.lines(style);
    const int first = m_working.firstPartialDigits();
    DivisionLine &dividend = out.front();
    // Copied before the cut, because the inserted line needs the zeros the dividend's text loses.
    const DivisionLine whole = dividend;
    if (m_written < dividend.width) {
        dividend.text.resize(static_cast<std::size_t>(m_written));
        dividend.width = m_written;
        dividend.column = m_written - 1;
    }
    if (first <= m_written)
        return out;
    // A dividend smaller than its divisor stays as written; its first partial dividend, with
    // the zeros it takes, is the next line, as each remainder takes its 0.
    for (DivisionLine &line : out)
        ++line.row;
    // The dividend returns to row 0, which leaves row 1 free for the inserted line.
    out.front().row = 0;
    DivisionLine taken{LineRole::PartialDividend, whole.text.substr(0, std::size_t(first)),
                       first - 1, first, 1};
    out.insert(out.begin() + 1, std::move(taken));
    return out;
}

DecimalNumber DecimalDivision::resto() const {
    // The remainder shares N's scale: 49 : 8 to the hundredths leaves 4 with 0 + 2 decimals, 0,04.
    return DecimalNumber{m_working.resto(),
                         m_problem.decimales_divisor + m_problem.decimales_cociente}
        .trimmed();
}

std::string DecimalDivision::pruebaText() const {
    return m_problem.divisorNumber().text() + " \u00D7 " + cociente().text() + " + " +
           resto().text() + " = " + m_problem.dividendNumber().text();
}

bool DecimalDivision::pruebaHolds() const {
    const DecimalNumber r = resto();
    const DecimalNumber q = cociente();
    // The largest count among the terms, so no power below gets a negative exponent. For 278 : 3,6
    // it is 1, and 36 × 77 + 8 = 2780.
    const int places = std::max({int{m_problem.decimales_dividendo}, r.decimales,
                                 m_problem.decimales_divisor + q.decimales});
    const std::int64_t product = std::int64_t{m_problem.divisor} * q.scaled *
                                 powerOfTen(places - m_problem.decimales_divisor - q.decimales);
    return product + r.scaledTo(places) == m_problem.dividendNumber().scaledTo(places);
}

std::optional<Solution> solutionOf(const Problem &problem) {
    const std::optional<DecimalDivision> division = DecimalDivision::work(problem);
    if (!division)
        return std::nullopt;
    return Solution{division->cociente().text(), division->resto().text()};
}

std::string solutionItem(const Problem &problem) {
    if (const std::optional<Solution> solution = solutionOf(problem))
        return solution->cociente + "(" + solution->resto + ")";
    return "?";
}

} // namespace cuentas
