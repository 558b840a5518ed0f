#pragma once

#include "core/ClassList.h"
#include "report/Document.h"

#include <cstdint>
#include <vector>

namespace cuentas {

class SheetForm;

// A class's sheets: the form's sheets made once for each pupil, in the list's order, each from
// the pupil's own series (pupilSeries of the class's series and the pupil's place) and with the
// pupil's name on the pupil's line. So the same class series and list give the same class, each
// pupil's sheets are those that `--semilla` with the pupil's series gives, with the name added,
// and any two pupils' differ, but for the foot, which names the sheet's page of the class's key.
// The document keeps the class's series and each sheet's pupil. The form is left as it was
// found, without a name.
class ClassSheets {
public:
    static Document generate(SheetForm &form, const std::vector<Pupil> &pupils,
                             std::uint32_t classSeries);
    // A class's sheets, one document a pupil in the class's order, each with its pages and its
    // part of the series (the class's seed, that pupil's sheets and pupils). Sheets of no class
    // are one document.
    static std::vector<Document> byPupil(const Document &sheets);
};

} // namespace cuentas
