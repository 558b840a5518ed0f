#pragma once

#include <QString>

namespace cuentas {

// Text from outside the program (a file's name, a kind or a title read from a file, a pupil's
// name, a printer's, what was typed) set into one of the program's sentences in a window. Its
// bidirectional controls could carry the rest of the sentence along, backwards or to another
// place; isolated, it keeps to its own place. Plain text stays plain: nothing is interpreted.

// The text between a first-strong isolate (U+2068) and its pop (U+2069), its own controls
// balanced so that none reaches past its end; as it is when it holds neither a control nor a
// letter written right to left, and so cannot move anything.
QString isolated(const QString &outside);

// A whole message as the program writes them, each outside text quoted «like this»: every
// quote isolated, and any bidirectional control left outside a quote dropped, since the
// program's own words have none.
QString isolatedQuotes(const QString &message);

} // namespace cuentas
