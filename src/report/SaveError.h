#pragma once

#include <QString>

namespace cuentas {

// The one-line Spanish message for a file that cannot be saved:
// "No se puede escribir «hojas.pdf»: Permiso denegado". Qt's own error texts are English and
// vague ("Filename refers to a directory"), so the reason is worked out from the path and errno.
class SaveError {
public:
    // errorNumber: errno as the failing call left it, 0 when unknown.
    static QString message(const QString &path, int errorNumber);
};

} // namespace cuentas
