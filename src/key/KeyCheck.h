#pragma once

#include "core/ProblemBounds.h"
#include "core/Sheet.h"
#include "report/Document.h"

#include <QString>

#include <optional>

namespace cuentas {

// Whether the problems a page file stores are the ones its sheets show, each where the sheet
// shows it and each one its kind could have drawn: a key of other problems, or of one that runs
// off its cell, would be worse than none. It reads and changes nothing else.
class KeyCheck {
public:
    // Empty when the key may be made; else why not, in one Spanish sentence. The bounds are the
    // series' own (ProblemBounds::of), named by kindName.
    static QString fault(const Document &sheets, Sheet sheet, const ProblemBounds &bounds,
                         const QString &kindName);
    // Empty when the pages and what they keep of their draw are, item by item, the ones drawn
    // again from it, or, for a file of an earlier version, laid out again from its problems
    // (RedrawnSheets); else where they part, in one Spanish sentence.
    static QString drawnFault(const Document &sheets, const std::optional<Document> &redrawn);
};

} // namespace cuentas
