/*
 * Works a division figure by figure, then lays the working out as placed lines of text. work reads
 * the dividend's decimal text and records one step per quotient digit; lines only reads those
 * steps, so both styles show the same arithmetic. In both, a column is an index into the
 * dividend's text, which ties a step to its place on the page.
 */
#include "core/LongDivision.h"

#include <algorithm>

namespace cuentas {

namespace {

int digitAt(const std::string &digits, int column) {
    return digits[static_cast<std::size_t>(column)] - '0';
}

int width(std::int64_t value) {
    return static_cast<int>(std::to_string(value).size());
}

} // namespace

std::string Prueba::text() const {
    return std::to_string(divisor) + " \u00D7 " + std::to_string(cociente) + " + " +
           std::to_string(resto) + " = " + std::to_string(dividendo);
}

std::optional<LongDivision> LongDivision::work(std::int32_t dividendo, std::int32_t divisor) {
    if (divisor < 1 || dividendo < 0)
        return std::nullopt;

    LongDivision division;
    division.m_dividendo = dividendo;
    division.m_divisor = divisor;
    division.m_dividendoText = std::to_string(dividendo);
    const std::string &digits = division.m_dividendoText;
    const int last = static_cast<int>(digits.size()) - 1;

    // The index of the last figure taken; the min keeps it inside a dividend shorter than the
    // divisor.
    int column = std::min(width(divisor), last + 1) - 1;
    std::int64_t partial = std::stoll(digits.substr(0, static_cast<std::size_t>(column) + 1));
    // One more figure is always enough, as the number then has more digits than the divisor: 2749
    // : 9 starts with 2, too small, so it takes 27.
    if (partial < divisor && column < last) {
        ++column;
        partial = partial * 10 + digitAt(digits, column);
    }

    std::int64_t cociente = 0;
    for (;;) {
        DivisionStep step;
        step.partialDividend = partial;
        step.column = column;
        // Always 0 to 9, so it fits one character: a difference is at most divisor - 1, and with
        // the next figure beside it at most 10 × divisor - 1.
        step.digit = static_cast<int>(partial / divisor);
        step.product = std::int64_t{step.digit} * divisor;
        step.difference = partial - step.product;
        division.m_steps.push_back(step);
        division.m_cocienteText += static_cast<char>('0' + step.digit);
        cociente = cociente * 10 + step.digit;
        if (column == last)
            break;
        ++column;
        partial = step.difference * 10 + digitAt(digits, column);
    }
    division.m_cociente = static_cast<std::int32_t>(cociente);
    division.m_resto = static_cast<std::int32_t>(division.m_steps.back().difference);
    return division;
}

std::vector<DivisionLine> LongDivision::lines(DivisionStyle style) const {
    std::vector<DivisionLine> out;
    // The dividend, then at most a product, a rule and a line for each step.
    out.reserve(1 + 3 * m_steps.size());
    const int last = static_cast<int>(m_dividendoText.size()) - 1;
    out.push_back({LineRole::Dividend, m_dividendoText, last, last + 1, 0});

    // A dividend smaller than the divisor is its own remainder.
    if (m_steps.front().digit == 0) {
        out.push_back({LineRole::Remainder, m_dividendoText, last, last + 1, 1});
        return out;
    }

    int row = 0;
    int partialWidth = firstPartialDigits(); // the line the next product is taken from
    std::string line;                        // the working line being written
    auto write = [&](LineRole role, int column) {
        out.push_back({role, line, column, static_cast<int>(line.size()), ++row});
        partialWidth = static_cast<int>(line.size());
    };
    // The first digit is not 0 here, so line is set from a difference before any figure is added
    // to it.
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        const DivisionStep &step = m_steps[i];
        if (step.digit != 0) {
            if (style == DivisionStyle::ConResta) {
                ++row;
                const std::string product = std::to_string(step.product);
                out.push_back({LineRole::Product, product, step.column,
                               static_cast<int>(product.size()), row});
                // Uses the width of the line above, leading zeros included: under "049" the rule
                // covers 3 columns though the product 45 has 2.
                out.push_back({LineRole::Rule, {}, step.column, partialWidth, row});
            }
            line = std::to_string(step.difference);
            if (step.column == last) {
                write(LineRole::Remainder, last);
                break;
            }
        }
        // A zero quotient digit brings the next figure down onto the same line.
        line += m_dividendoText[static_cast<std::size_t>(step.column) + 1];
        // There is a next step, because a step at the last column has already left the loop.
        const DivisionStep &next = m_steps[i + 1];
        // When the next digit is 0 and figures remain, nothing is written and line stays open: in
        // 2749 : 9, "04" waits for the 9 and is written once as "049".
        if (next.digit != 0) {
            write(LineRole::PartialDividend, next.column);
        } else if (next.column == last) {
            write(LineRole::Remainder, last);
            break;
        }
    }
    return out;
}

} // namespace cuentas
