#pragma once

#include "report/Document.h"

#include <optional>

namespace cuentas {

// The sheets this program makes of what a document keeps of its draw: its request drawn again
// from its series, with the class's pupils at their places; or, where no series says how they
// were drawn or the pages are of an earlier version, whose draw was another, its problems laid
// out again as today. Pages of an earlier version keep no page part of their request: it is read
// from their first sheet. A document whose pages are not these was not made by this program as
// it is now.
class RedrawnSheets {
public:
    // Nothing where the document keeps no draw, or one this program cannot make.
    static std::optional<Document> of(const Document &sheets);
};

} // namespace cuentas
