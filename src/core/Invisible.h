#pragma once

namespace cuentas {

// Whether a character shows nothing of its own where it stands in a name, or moves the text
// around it: the default-ignorable code points (soft hyphen, zero-width spaces and joiners, word
// joiner, variation selectors, tags, ...), the bidirectional marks, embeddings, overrides and
// isolates, the letters drawn blank (Hangul fillers, the blank Braille pattern) and the spaces
// other than the plain and the no-break one. Two names that differ only in them look alike.
bool invisible(char32_t c);

} // namespace cuentas
