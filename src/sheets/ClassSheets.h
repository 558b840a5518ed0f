#pragma once

#include "report/Document.h"

#include <vector>

namespace cuentas {

// A class's sheets (as SheetJob makes them) taken apart, one document a pupil in the class's
// order, each with its pages and its part of the series (the class's seed, that pupil's sheets
// and pupils). A pupil's sheets are printed and saved with a key of their own, whose pages
// start at 1: their feet name those pages, not the class key's. Sheets of no class are one
// document.
class ClassSheets {
public:
    static std::vector<Document> byPupil(const Document &sheets);
};

} // namespace cuentas
