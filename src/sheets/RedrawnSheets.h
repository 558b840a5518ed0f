#pragma once

#include "report/Document.h"

#include <optional>

namespace cuentas {

// The sheets this program draws for what a document keeps of its draw: the kind or the designed
// choice, the series, the pupils and, where no series says how they were drawn or the file is
// of an earlier version, whose draw was another, the problems themselves, laid out as today. The
// print zone, the solutions option and the level and date of the pupil's line, which the document
// does not keep, are read from its first sheet: how many rows it fills, whether it shows the
// solutions, what its line says. A document whose pages are not these was not drawn by this program
// as it is now.
class RedrawnSheets {
public:
    // Nothing where the document keeps no draw, or one this program cannot make.
    static std::optional<Document> of(const Document &sheets);
};

} // namespace cuentas
