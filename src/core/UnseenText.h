#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cuentas {

// The one check of every text a person types or a file brings (a pupil's name, the level, the
// date, the series, a designed list): a character that does not show or moves the text around
// it (Invisible.h), or a text of combining marks alone, with no letter for them to go on. Any
// of them would show the text, or a file named after it, other than it is.
struct Unseen {
    char32_t character = 0; // the first at fault
    bool onlyMarks = false;
};

// The code points of UTF-8 (RFC 3629: no overlong forms, no surrogates, nothing above
// U+10FFFF), or nothing where the bytes are not UTF-8.
std::optional<std::u32string> codePoints(std::string_view utf8);

// Spaces and tabs around the text are not looked at; tabs within it are at fault.
std::optional<Unseen> unseenIn(std::u32string_view text);
// Bytes that are not UTF-8 are at fault as U+FFFD.
std::optional<Unseen> unseenIn(std::string_view utf8);

// What is wrong, for a message: "un carácter que no se ve o que mueve el texto (U+202E)".
std::string unseenWhat(const Unseen &unseen);

} // namespace cuentas
