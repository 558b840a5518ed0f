/*
 * Finds characters in a text that would not show as typed. Bytes are first decoded strictly to
 * code points, then the text without its outer blanks is searched for an invisible character, and
 * only after that tested for being marks alone. The result carries the first character at fault,
 * from which the message is made.
 */
#include "core/UnseenText.h"

#include "core/Invisible.h"

#include <algorithm>
#include <cstdio>

namespace cuentas {

std::optional<std::u32string> codePoints(std::string_view bytes) {
    std::u32string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t minimum = 0;
        // C0 and C1 could only begin overlong forms, and F5 upwards only values above U+10FFFF, so
        // they fall through to the refusal along with stray continuation bytes.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        if (bytes.size() - i < length)
            return std::nullopt;
        // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
        // bytes. So C3 A1 gives 3, then 3 × 64 + 0x21 = 0xE1.
        char32_t c = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out.push_back(c);
        i += length;
    }
    return out;
}

std::optional<Unseen> unseenIn(std::u32string_view text) {
    const auto blank = [](char32_t c) {
        return c == U' ' || c == U'\t' || c == 0xA0;
    };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    // The backward search stops at first, so a text of blanks alone gives an empty inner and no
    // fault.
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), blank);
    const std::u32string_view inner(first, last.base());
    const auto bad = std::find_if(inner.begin(), inner.end(), invisible);
    if (bad != inner.end())
        return Unseen{*bad, false};
    const bool letterless = std::all_of(inner.begin(), inner.end(),
                                        [&](char32_t c) { return blank(c) || combiningMark(c); });
    // A text that is not empty here starts with something other than a blank, so when it is
    // letterless the search below surely finds a mark.
    if (!inner.empty() && letterless)
        return Unseen{*std::find_if(inner.begin(), inner.end(), combiningMark), true};
    return std::nullopt;
}

std::optional<Unseen> unseenIn(std::string_view utf8) {
    const std::optional<std::u32string> text = codePoints(utf8);
    if (!text)
        return Unseen{0xFFFD, false};
    return unseenIn(*text);
}

std::string unseenWhat(const Unseen &unseen) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(unseen.character));
    if (unseen.onlyMarks)
        return std::string("solo acentos o marcas, sin ninguna letra (") + code + ")";
    return std::string("un car\u00E1cter que no se ve o que mueve el texto (") + code + ")";
}

} // namespace cuentas
