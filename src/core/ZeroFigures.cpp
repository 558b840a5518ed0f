#include "core/ZeroFigures.h"

#include <algorithm>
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

// How many of 1 to n have a 0 right before a figure other than 0, by their figures read left to
// right through three states: none yet and the last figure not 0, none yet and the last figure
// 0, found. ways[r][s]: endings of r free figures that reach "found" from state s.
// Worked example, n = 205: of two figures none; of three, 1 0 x and 2 0 x for x of 1 to 9
// up to 205: 9 + 5 = 14 (101 to 109, 201 to 205).
std::int64_t countZeroBeforeFigure(std::int64_t n) {
    if (n < 1)
        return 0;
    constexpr int kFound = 2;
    const auto step = [](int state, int digit) {
        if (state == kFound)
            return kFound;
        if (digit == 0)
            return 1;
        return state == 1 ? kFound : 0;
    };
    const std::string digits = std::to_string(n);
    const int length = static_cast<int>(digits.size());
    std::int64_t ways[20][3] = {};
    ways[0][kFound] = 1;
    for (int r = 1; r < length; ++r) {
        for (int s = 0; s < 3; ++s) {
            for (int digit = 0; digit <= 9; ++digit)
                ways[r][s] += ways[r - 1][step(s, digit)];
        }
    }
    std::int64_t count = 0;
    for (int shorter = 1; shorter < length; ++shorter) {
        for (int first = 1; first <= 9; ++first)
            count += ways[shorter - 1][step(0, first)];
    }
    int state = 0;
    for (int i = 0; i < length; ++i) {
        const int digit = digits[static_cast<std::size_t>(i)] - '0';
        for (int smaller = i == 0 ? 1 : 0; smaller < digit; ++smaller)
            count += ways[length - 1 - i][step(state, smaller)];
        state = step(state, digit);
    }
    return count + (state == kFound ? 1 : 0);
}

} // namespace

std::int64_t countWithZero(std::int64_t n) {
    return n < 1 ? 0 : n - countWithoutZero(n);
}

std::int64_t countWithZero(std::int64_t from, std::int64_t to) {
    return countWithZero(from, to, LugarCero::Cualquiera);
}

std::int64_t nthWithZero(std::int64_t from, std::int64_t to, std::int64_t k) {
    return nthWithZero(from, to, k, LugarCero::Cualquiera);
}

bool hasZero(std::int64_t value, LugarCero lugar) {
    if (value < 10)
        return false;
    if (lugar == LugarCero::AlFinal)
        return value % 10 == 0;
    // The figures from the last: a 0 before a figure other than 0 is a 0 seen after one.
    bool otherAfter = false;
    for (std::int64_t rest = value; rest >= 10; rest /= 10) {
        const std::int64_t figure = rest % 10;
        if (figure == 0 && (lugar == LugarCero::Cualquiera || otherAfter))
            return true;
        otherAfter = figure != 0;
    }
    return false;
}

std::int64_t countWithZero(std::int64_t n, LugarCero lugar) {
    switch (lugar) {
    case LugarCero::EnMedio:
        return countZeroBeforeFigure(n);
    case LugarCero::AlFinal:
        return n < 1 ? 0 : n / 10;
    case LugarCero::Cualquiera:
        break;
    }
    return countWithZero(n);
}

std::int64_t countWithZero(std::int64_t from, std::int64_t to, LugarCero lugar) {
    if (to < from)
        return 0;
    return countWithZero(to, lugar) - countWithZero(from - 1, lugar);
}

std::int64_t nthWithZero(std::int64_t from, std::int64_t to, std::int64_t k, LugarCero lugar) {
    if (lugar == LugarCero::AlFinal)
        return (std::max<std::int64_t>(from, 1) + 9) / 10 * 10 + 10 * k;
    // The smallest x in the range with k + 1 of them from `from` to x.
    const std::int64_t target = countWithZero(from - 1, lugar) + k + 1;
    std::int64_t low = from;
    std::int64_t high = to;
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (countWithZero(middle, lugar) >= target)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

std::int64_t smallestWithZero(LugarCero lugar) {
    return lugar == LugarCero::EnMedio ? 101 : 10;
}

} // namespace cuentas
