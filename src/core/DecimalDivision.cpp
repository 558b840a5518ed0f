#include "core/DecimalDivision.h"

#include "core/DivisionChoices.h"

#include <algorithm>
#include <limits>

namespace cuentas {

std::optional<DecimalDivision> DecimalDivision::work(const Problem &p) {
    const int dd = p.decimales_dividendo;
    const int dv = p.decimales_divisor;
    const int dq = p.decimales_cociente;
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
    const int taken = p.dividendo == 0 ? 0 : shift - writtenZeros;
    division.m_written = std::max(1, figuresOf(n) - taken);
    const int whole = division.m_written - division.m_rewritten.decimales;
    division.m_commaAfter = division.m_rewritten.decimales > 0 && whole > 0 ? whole - 1 : -1;
    return division;
}

std::string DecimalDivision::rewritingText() const {
    return m_problem.dividendNumber().text() + " : " + m_problem.divisorNumber().text() +
           " \u2192 " + m_rewritten.text() + " : " + rewrittenDivisor().text();
}

std::string DecimalDivision::dividendText() const {
    std::string text = m_rewritten.text();
    const int taken = m_working.firstPartialDigits() - m_written;
    if (taken > 0)
        text.append(static_cast<std::size_t>(taken), '0');
    return text;
}

std::vector<DivisionLine> DecimalDivision::lines(DivisionStyle style) const {
    std::vector<DivisionLine> out = m_working.lines(style);
    const int shown = std::max(m_written, m_working.firstPartialDigits());
    DivisionLine &dividend = out.front();
    if (shown < dividend.width) {
        dividend.text.resize(static_cast<std::size_t>(shown));
        dividend.width = shown;
        dividend.column = shown - 1;
    }
    return out;
}

DecimalNumber DecimalDivision::resto() const {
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
