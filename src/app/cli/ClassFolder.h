#pragma once

#include "ClassList.h"
#include "Document.h"
#include "LongDivision.h"

#include <QString>

#include <vector>

namespace cuentas {

// `--por-alumno`: a class's sheets written into a folder as two PDFs a pupil, the pupil's sheets
// and key, named as PupilFileNames makes them. Everything that can be known before writing is
// checked first: the names, the folder (that it is one and can be written), and every target
// (none is a folder or anything but a file); every key is made first too. Only then are the
// files written, each whole or not at all; a failure while writing (a full disk) stops there
// and says so. Files of the folder that are not the class's are left alone.
class ClassFolder {
public:
    static bool write(const QString &folder, const std::vector<Pupil> &pupils,
                      const Document &sheets, DivisionStyle style, QString *error);
};

} // namespace cuentas
