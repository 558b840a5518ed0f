#pragma once

#include "report/Document.h"

#include <QString>

namespace cuentas {

// What the preview says of a class: whose sheet a page is ("María José Núñez · hoja 1 de 3")
// and the class itself ("Serie 48213 · clase de 25 alumnos"). Empty for pages of no class.
class PupilStatus {
public:
    static QString ofPage(const Document &document, int page);
    static QString ofClass(const Document &document);
    // The pupils of the class, in the list's order; none for pages of no class.
    static int pupilCount(const Document &document);
    // "clase de 25 alumnos", "clase de 1 alumno".
    static QString classSize(int pupils);
};

} // namespace cuentas
