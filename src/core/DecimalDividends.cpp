#include "core/DecimalDividends.h"

#include "core/DecimalDivision.h"
#include "core/ZeroFigures.h"

#include <algorithm>
#include <numeric>

namespace cuentas {

DecimalDividends::DecimalDividends(const DivisionChoices &c, int figures,
                                   std::int64_t listedDivisor)
    : m_choices(c) {
    const DecimalNumber divisor = DecimalNumber{listedDivisor, c.decimales_divisor}.trimmed();
    m_divisor = divisor.scaled;
    m_divisorDecimals = divisor.decimales;
    // By figures, every divisor has the decimals asked: 2,0 is no divisor of one decimal.
    if (m_divisor < 1 || (!c.listed() && m_divisorDecimals != c.decimales_divisor))
        return;
    const int dd = c.decimales_dividendo;
    m_quotientDecimals = c.quotientDecimals(m_divisorDecimals);
    m_scale = powerOfTen(m_quotientDecimals + m_divisorDecimals - dd);
    m_multiple = m_divisor / std::gcd(m_divisor, m_scale);
    m_lastNotZero = dd > 0;
    // 0,01 to 9,99 are of one figure, 10,00 to 99,99 of two.
    m_low = figures == 1 ? 1 : smallestOfFigures(figures) * powerOfTen(dd);
    m_high = (largestOfFigures(figures) + 1) * powerOfTen(dd) - 1;
    m_low = std::max(m_low, (m_divisor + m_scale - 1) / m_scale);
    if (m_low <= m_high)
        m_count = countUpTo(m_high) - countUpTo(m_low - 1);
}

bool DecimalDividends::member(std::int64_t d) const {
    if (d < m_low || d > m_high || (m_lastNotZero && d % 10 == 0))
        return false;
    switch (m_choices.restos) {
    case Restos::Exactas:
        return d % m_multiple == 0;
    case Restos::ConResto:
        return d % m_multiple != 0;
    case Restos::Mezcladas:
        break;
    }
    return true;
}

std::int64_t DecimalDividends::countUpTo(std::int64_t x) const {
    if (x < 1)
        return 0;
    const std::int64_t both = std::lcm(m_multiple, std::int64_t{10});
    const std::int64_t tens = m_lastNotZero ? x / 10 : 0;
    const std::int64_t multiples = x / m_multiple;
    const std::int64_t tenMultiples = m_lastNotZero ? x / both : 0;
    switch (m_choices.restos) {
    case Restos::Exactas:
        return multiples - tenMultiples;
    case Restos::ConResto:
        return x - multiples - tens + tenMultiples;
    case Restos::Mezcladas:
        break;
    }
    return x - tens;
}

std::int64_t DecimalDividends::nth(std::int64_t k) const {
    const std::int64_t before = countUpTo(m_low - 1);
    std::int64_t low = m_low;
    std::int64_t high = m_high;
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (countUpTo(middle) - before >= k + 1)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

bool DecimalDividends::zeroInQuotient(std::int64_t dividend) const {
    const std::int64_t quotient = dividend * m_scale / m_divisor;
    return quotient >= 10 && countWithZero(quotient, quotient) == 1;
}

// From a dividend that obeys, the first of the next kZeroWalk that obey whose quotient has a 0.
std::optional<std::int64_t> DecimalDividends::walk(std::int64_t from, int direction) const {
    const bool exact = m_choices.restos == Restos::Exactas;
    std::int64_t d = from;
    for (int found = 0; found < kZeroWalk && d >= m_low && d <= m_high;) {
        if (member(d)) {
            if (zeroInQuotient(d))
                return d;
            ++found;
        }
        // The exact ones are the multiples: step over the numbers between.
        d += direction * (exact && d % m_multiple == 0 ? m_multiple : 1);
    }
    return std::nullopt;
}

bool DecimalDividends::possible() const {
    if (m_count == 0)
        return false;
    if (!m_choices.ceros_en_cociente)
        return true;
    return walk(nth(0), 1) || walk(nth(m_count - 1), -1);
}

Problem DecimalDividends::pick(std::int64_t k) const {
    const std::int64_t d = nth(k);
    if (!m_choices.ceros_en_cociente)
        return problem(d);
    std::optional<std::int64_t> found = walk(d, 1);
    if (!found)
        found = walk(nth(0), 1);
    if (!found)
        found = walk(nth(m_count - 1), -1);
    return problem(found.value_or(d));
}

Problem DecimalDividends::problem(std::int64_t dividend) const {
    return {static_cast<std::int32_t>(dividend), static_cast<std::int32_t>(m_divisor),
            static_cast<std::int8_t>(m_choices.decimales_dividendo),
            static_cast<std::int8_t>(m_divisorDecimals),
            static_cast<std::int8_t>(m_quotientDecimals)};
}

int DecimalDividends::quotientFigures() const {
    if (m_count == 0)
        return 0;
    return figuresOf(m_high * m_scale / m_divisor);
}

} // namespace cuentas
