#pragma once

#include "core/ClassList.h"
#include "core/LongDivision.h"
#include "report/Document.h"
#include "report/io/SaveSet.h"

#include <QString>

#include <optional>
#include <vector>

namespace cuentas {

// `--por-alumno`: a class's sheets as two PDFs a pupil in a folder, the pupil's sheets and key,
// named as PupilFileNames makes them. It makes every file's bytes and checks the names and the
// folder (that it is one and can be written); SaveSet then checks every target and writes them
// all or none. Files of the folder that are not the class's are left alone.
class ClassFolder {
public:
    static std::optional<QList<SaveSet::Output>> outputs(const QString &folder,
                                                         const std::vector<Pupil> &pupils,
                                                         const Document &sheets,
                                                         DivisionStyle style, QString *error);
};

} // namespace cuentas
