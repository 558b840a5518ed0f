#pragma once

#include "core/DivisionChoices.h"
#include "core/Problems.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace cuentas {

// The dividends one divisor can have under a choice with decimals, counted and picked without
// retrying. Once the commas are moved and the zeros for the quotient's decimals written, a division
// is the whole number N = dividend × 10^s, worked by the divisor d: N = d × quotient + remainder.
// Every N of the dividend's figures is one pair of quotient and remainder, so picking the
// dividend among those that obey the choice is picking the pair. What the choice asks is then
// arithmetic on the dividend D alone:
//   - exact: d divides D × 10^s, that is D is a multiple of d / gcd(d, 10^s); con resto, not;
//   - every decimal taken is needed: where the working takes zeros past the dividend's figures,
//     it has not ended one figure before, d does not divide D × 10^(s−1) (no 21 : 6 = 3,50);
//   - a dividend with decimals never ends in 0: D is no multiple of 10;
//   - a quotient of at least one unit of its last decimal: D × 10^s >= d.
// Those are counted exactly by inclusion and exclusion, and the k-th found by halving.
//
// A 0 among the quotient's figures is no such arithmetic. From the dividend picked, the next
// ones are tried in order, kZeroWalk at most, then those from the smallest and from the largest
// dividend, until a quotient has a 0: dividend by dividend when each has a quotient of its own
// (a divisor below 10^s), else quotient by quotient, those with a 0 counted and picked straight
// (ZeroFigures), each with its range of dividends. A divisor none of whose first or last
// kZeroWalk tries gives one is counted as giving none.
class DecimalDividends {
public:
    static constexpr int kZeroWalk = 100;

    // listedDivisor in the choice's units (hundredths when decimales_divisor is 2).
    DecimalDividends(const DivisionChoices &choices, int figures, std::int64_t listedDivisor);

    // How many dividends obey every choice but the 0 in the quotient.
    std::int64_t count() const { return m_count; }
    // Whether one obeys them all.
    bool possible() const;
    // The problem of the k-th dividend, k < count(), or of the nearest one with a 0 in its quotient
    // when that is asked.
    Problem pick(std::int64_t k) const;
    // The most figures the quotient takes, one per step of the working.
    int quotientFigures() const;
    // Appends every problem that obeys the choice, the 0 too, in the dividends' order, while
    // `out` holds at most `limit` and the walk takes at most `steps` more dividends; false when
    // either runs out first.
    bool listInto(std::vector<Problem> &out, std::size_t limit, std::int64_t &steps) const;

private:
    bool member(std::int64_t dividend) const;
    std::int64_t countUpTo(std::int64_t x) const;
    std::int64_t nth(std::int64_t k) const;
    std::int64_t quotient(std::int64_t dividend) const;
    std::pair<std::int64_t, std::int64_t> ofQuotient(std::int64_t quotient) const;
    std::optional<std::int64_t> walkQuotients(std::int64_t q, int direction,
                                              std::int64_t pick) const;
    std::optional<std::int64_t> memberFrom(std::int64_t d, int direction) const;
    std::optional<std::int64_t> walkDividends(std::int64_t from, int direction) const;
    std::optional<std::int64_t> withZero(std::int64_t from, std::int64_t pick) const;
    bool zeroInQuotient(std::int64_t dividend) const;
    Problem problem(std::int64_t dividend) const;

    const DivisionChoices &m_choices;
    std::int64_t m_divisor = 1; // without the trailing zeros of its decimals
    int m_divisorDecimals = 0;
    int m_quotientDecimals = 0;
    std::int64_t m_scale = 1; // 10^s
    // A dividend is a multiple of m_required and of none of m_excluded; the counts take every
    // lcm of m_required with some of them, with the sign of how many.
    std::int64_t m_required = 1;
    std::vector<std::int64_t> m_excluded;
    std::vector<std::pair<std::int64_t, int>> m_terms;
    std::int64_t m_low = 1;
    std::int64_t m_high = 0;
    std::int64_t m_before = 0; // those below m_low
    std::int64_t m_count = 0;
};

} // namespace cuentas
