#pragma once

namespace cuentas {

// Whether a character shows nothing of its own where it stands in a name, or moves the text
// around it, or breaks its line, as Unicode's own properties tell (UnicodeTables.h): the
// default-ignorable code points (soft hyphen, zero-width spaces and joiners, variation
// selectors, tags, ...), the bidirectional controls, the format controls, the control
// characters, the line and paragraph separators, private use, unassigned code points and
// noncharacters, the spaces other than the plain and the no-break one, and the blank Braille
// pattern. Two names that differ only in them look alike.
bool invisible(char32_t c);

// Whether a character is a combining mark, an accent or sign that goes on the letter before it.
bool combiningMark(char32_t c);

} // namespace cuentas
