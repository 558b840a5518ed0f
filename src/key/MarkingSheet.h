#pragma once

#include "report/Document.h"

#include <QString>

#include <optional>

namespace cuentas {

// "Hoja de corrección": a class's answers on one table, to mark the sheets with in minutes. A
// row a pupil, in the list's order: the name, then a line a sheet ("hoja 1", "hoja 2") with each
// problem's quotient over its remainder, in the order the sheet shows them, left to right and
// top to bottom. The problems' columns are numbered above the table and share one width through
// the whole document, the widest answer's, so that the seventh problem of every pupil stands in
// one column; a sheet of more problems than a line holds goes on in the line below.
//
// Worked example, A4, a class of 25 with two sheets of fifteen (quotients of up to four
// figures): a figure at 8 pt is 1.57 mm, a column 4 × 1.57 + 1.4 = 7.7 mm, and the 145 mm beside
// the names hold 18 of them (15 of five figures); a sheet is one line of 6.2 mm, a pupil 2 × 6.2
// + 1.8 = 14.2 mm, and the 262 mm under the heading hold 18 pupils: two pages.
//
// It makes pages only: what the sheets are and whether they can be worked out is checked as
// the key checks it (AnswerKey::settingsOf).
class MarkingSheet {
public:
    // The marking sheet of a class's sheets, from the series they keep; nothing, with a Spanish
    // message, for sheets of no class or whose key could not be made.
    static std::optional<Document> of(const Document &sheets, QString *error);
};

} // namespace cuentas
