/*
 * Answers both questions by binary search in sorted Unicode range tables, and counts values past
 * 0x10FFFF as invisible.
 */
#include "core/Invisible.h"

#include "core/UnicodeTables.h"

#include <algorithm>
#include <iterator>

namespace cuentas {

namespace {

template <std::size_t N> bool within(const unicode::CodeRange (&table)[N], char32_t c) {
    // Ranges must be sorted and disjoint: only the last one starting at or before c can hold it.
    const auto after =
        std::upper_bound(std::begin(table), std::end(table), c,
                         [](char32_t v, const unicode::CodeRange &r) { return v < r.first; });
    return after != std::begin(table) && c <= std::prev(after)->last;
}

} // namespace

bool invisible(char32_t c) {
    return c > 0x10FFFF || within(unicode::kUnseen, c);
}

bool combiningMark(char32_t c) {
    return within(unicode::kMarks, c);
}

} // namespace cuentas
