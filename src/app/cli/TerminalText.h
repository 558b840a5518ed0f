#pragma once

#include <QString>

namespace cuentas {

// A message for the terminal as one line of plain text. What it quotes comes from outside
// (a kind or a title read from a file, a file name, an argument, a printer's name) and may hold
// characters a terminal obeys instead of showing: an escape that sets its title or colours, a
// line break that splits the message, a bidirectional override that shows a name backwards.
// Those are written out as escapes, "\x1B", "\n", "\u202E", so that every character of the
// message is seen and the message stays one line. It does not translate, wrap or shorten.
class TerminalText {
public:
    static QString line(const QString &message);
    // Whether the character is one that line() writes out.
    static bool isEscaped(char32_t c);
};

} // namespace cuentas
