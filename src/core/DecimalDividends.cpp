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
    // Of which an exact division's dividend is a multiple.
    const std::int64_t multiple = m_divisor / std::gcd(m_divisor, m_scale);
    // Exact one figure before the last of the zeros taken.
    const bool zerosTaken = m_quotientDecimals > std::max(0, dd - m_divisorDecimals);
    const std::int64_t endedBefore = zerosTaken ? m_divisor / std::gcd(m_divisor, m_scale / 10) : 0;
    switch (c.restos) {
    case Restos::Exactas:
        m_required = multiple;
        m_excluded.push_back(endedBefore);
        break;
    case Restos::ConResto:
        m_excluded.push_back(multiple); // and so of endedBefore, a multiple of it
        break;
    case Restos::Mezcladas:
        m_excluded.push_back(endedBefore);
        break;
    }
    if (dd > 0)
        m_excluded.push_back(10);
    std::erase(m_excluded, 0);
    for (std::size_t subset = 0; subset < (std::size_t{1} << m_excluded.size()); ++subset) {
        std::int64_t lcm = m_required;
        int sign = 1;
        for (std::size_t i = 0; i < m_excluded.size(); ++i) {
            if ((subset >> i) & 1) {
                lcm = std::lcm(lcm, m_excluded[i]);
                sign = -sign;
            }
        }
        m_terms.emplace_back(lcm, sign);
    }
    // 0,01 to 9,99 are of one figure, 10,00 to 99,99 of two.
    m_low = figures == 1 ? 1 : smallestOfFigures(figures) * powerOfTen(dd);
    m_high = (largestOfFigures(figures) + 1) * powerOfTen(dd) - 1;
    m_low = std::max(m_low, (m_divisor + m_scale - 1) / m_scale);
    if (m_low <= m_high) {
        m_before = countUpTo(m_low - 1);
        m_count = countUpTo(m_high) - m_before;
    }
}

bool DecimalDividends::member(std::int64_t d) const {
    if (d < m_low || d > m_high || d % m_required != 0)
        return false;
    return std::ranges::none_of(m_excluded, [d](std::int64_t e) { return d % e == 0; });
}

std::int64_t DecimalDividends::countUpTo(std::int64_t x) const {
    if (x < 1)
        return 0;
    std::int64_t count = 0;
    for (const auto &[lcm, sign] : m_terms)
        count += sign * (x / lcm);
    return count;
}

std::int64_t DecimalDividends::nth(std::int64_t k) const {
    const std::int64_t before = m_before;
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
    return hasZero(quotient(dividend), LugarCero::Cualquiera);
}

std::int64_t DecimalDividends::quotient(std::int64_t dividend) const {
    return dividend * m_scale / m_divisor;
}

// The dividends of that quotient that obey all but the 0: how many, and the first's rank.
std::pair<std::int64_t, std::int64_t> DecimalDividends::ofQuotient(std::int64_t q) const {
    const std::int64_t from = std::max(m_low, (q * m_divisor + m_scale - 1) / m_scale);
    const std::int64_t to = std::min(m_high, ((q + 1) * m_divisor - 1) / m_scale);
    if (from > to)
        return {0, 0};
    const std::int64_t before = countUpTo(from - 1);
    return {countUpTo(to) - before, before - m_before};
}

// From the quotient q in that direction, the first with a 0 whose dividends include one that
// obeys the rest: a dividend of it, the pick-th modulo their count; for a pick below 0, only
// whether there is one.
std::optional<std::int64_t> DecimalDividends::walkQuotients(std::int64_t q, int direction,
                                                            std::int64_t pick) const {
    const std::int64_t lowest = quotient(m_low);
    const std::int64_t highest = quotient(m_high);
    for (int step = 0; step < kZeroWalk; ++step) {
        // The next with a 0: one in ten at least ends in it.
        while (q >= lowest && q <= highest && !hasZero(q, LugarCero::Cualquiera))
            q += direction;
        if (q < lowest || q > highest)
            return std::nullopt;
        const auto [count, first] = ofQuotient(q);
        if (count > 0)
            return pick < 0 ? q : nth(first + pick % count);
        q += direction;
    }
    return std::nullopt;
}

// The nearest dividend at or past d, in that direction, that obeys all but the 0.
std::optional<std::int64_t> DecimalDividends::memberFrom(std::int64_t d, int direction) const {
    // Only multiples of m_required can be: step over the numbers between.
    const std::int64_t step = m_required;
    d = direction > 0 ? (d + step - 1) / step * step : d / step * step;
    while (d >= m_low && d <= m_high && !member(d))
        d += direction * step;
    if (d < m_low || d > m_high)
        return std::nullopt;
    return d;
}

// From a dividend, the first of the next kZeroWalk that obey whose quotient has a 0.
std::optional<std::int64_t> DecimalDividends::walkDividends(std::int64_t from,
                                                            int direction) const {
    std::optional<std::int64_t> d = memberFrom(from, direction);
    for (int step = 0; step < kZeroWalk && d; ++step) {
        if (zeroInQuotient(*d))
            return d;
        d = memberFrom(*d + direction, direction);
    }
    return std::nullopt;
}

// A dividend with a 0 in its quotient from a dividend on, or from either end. A divisor smaller
// than 10^s gives each dividend a quotient of its own, and the dividends are walked; a larger
// one gives each quotient a range of dividends, and the quotients are.
std::optional<std::int64_t> DecimalDividends::withZero(std::int64_t from, std::int64_t pick) const {
    const auto walk = [&](std::int64_t d, int direction) {
        return m_divisor < m_scale ? walkDividends(d, direction)
                                   : walkQuotients(quotient(d), direction, pick);
    };
    if (const auto found = walk(from, 1))
        return found;
    if (const auto found = from > m_low ? walk(m_low, 1) : std::nullopt)
        return found;
    return walk(m_high, -1);
}

bool DecimalDividends::possible() const {
    if (m_count == 0)
        return false;
    return !m_choices.ceros_en_cociente || withZero(m_low, -1).has_value();
}

Problem DecimalDividends::pick(std::int64_t k) const {
    const std::int64_t d = nth(k);
    if (!m_choices.ceros_en_cociente || zeroInQuotient(d))
        return problem(d);
    return problem(withZero(d, k).value_or(d));
}

Problem DecimalDividends::problem(std::int64_t dividend) const {
    return {static_cast<std::int32_t>(dividend), static_cast<std::int32_t>(m_divisor),
            static_cast<std::int8_t>(m_choices.decimales_dividendo),
            static_cast<std::int8_t>(m_divisorDecimals),
            static_cast<std::int8_t>(m_quotientDecimals)};
}

bool DecimalDividends::listInto(std::vector<Problem> &out, std::size_t limit,
                                std::int64_t &steps) const {
    if (m_count == 0)
        return true;
    if (!m_choices.ceros_en_cociente) {
        if (out.size() + static_cast<std::size_t>(m_count) > limit)
            return false;
        for (std::int64_t k = 0; k < m_count; ++k)
            out.push_back(problem(nth(k)));
        return true;
    }
    for (std::optional<std::int64_t> d = memberFrom(m_low, 1); d; d = memberFrom(*d + 1, 1)) {
        if (--steps < 0)
            return false;
        if (!zeroInQuotient(*d))
            continue;
        if (out.size() == limit)
            return false;
        out.push_back(problem(*d));
    }
    return true;
}

int DecimalDividends::quotientFigures() const {
    if (m_count == 0)
        return 0;
    return figuresOf(m_high * m_scale / m_divisor);
}

} // namespace cuentas
