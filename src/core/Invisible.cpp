#include "core/Invisible.h"

#include <algorithm>
#include <iterator>

namespace cuentas {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// In order. Default_Ignorable_Code_Point (Unicode 15), the bidi marks within it, the blank
// letters, the other spaces.
constexpr Range kInvisible[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x1680, 0x1680},
    {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2000, 0x200F},   {0x202A, 0x202F},   {0x205F, 0x206F},
    {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

} // namespace

bool invisible(char32_t c) {
    const auto after = std::upper_bound(std::begin(kInvisible), std::end(kInvisible), c,
                                        [](char32_t v, const Range &r) { return v < r.first; });
    return after != std::begin(kInvisible) && c <= std::prev(after)->last;
}

} // namespace cuentas
