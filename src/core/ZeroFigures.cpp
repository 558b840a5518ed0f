#include "core/ZeroFigures.h"

#include <string>

namespace cuentas {

namespace {

// How many of 1 to n have no 0 among their figures: all the shorter numbers of figures 1 to 9,
// then those of n's length that stay below n figure by figure, and n itself when it has no 0.
// Worked example, n = 205: 9 + 81 shorter ones; first figure 1: 9 × 9; first figure 2, second
// 0: stop. 9 + 81 + 81 = 171, and 205 − 171 = 34 numbers up to 205 have a 0.
std::int64_t countWithoutZero(std::int64_t n) {
    if (n < 1)
        return 0;
    const std::string digits = std::to_string(n);
    const int length = static_cast<int>(digits.size());
    std::int64_t count = 0;
    std::int64_t power = 1; // 9^j
    for (int j = 1; j < length; ++j) {
        power *= 9;
        count += power;
    }
    // power is now 9^(length − 1): the free figures after the first.
    for (int i = 0; i < length; ++i) {
        const int digit = digits[static_cast<std::size_t>(i)] - '0';
        if (digit == 0)
            return count;
        count += (digit - 1) * power;
        power /= 9;
    }
    return count + 1;
}

} // namespace

std::int64_t countWithZero(std::int64_t n) {
    return n < 1 ? 0 : n - countWithoutZero(n);
}

std::int64_t countWithZero(std::int64_t from, std::int64_t to) {
    if (to < from)
        return 0;
    return countWithZero(to) - countWithZero(from - 1);
}

std::int64_t nthWithZero(std::int64_t from, std::int64_t to, std::int64_t k) {
    // The smallest x in the range with k + 1 of them from `from` to x.
    const std::int64_t target = countWithZero(from - 1) + k + 1;
    std::int64_t low = from;
    std::int64_t high = to;
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (countWithZero(middle) >= target)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace cuentas
