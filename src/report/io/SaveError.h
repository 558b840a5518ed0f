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
    // The same for a link that leads to target, where the reason lies.
    static QString message(const QString &path, const QString &target, int errorNumber);
    // A name that is there but holds no file to write into: a folder, a device, a FIFO, a
    // socket, or a link to one of them. mode: st_mode of what the name leads to.
    // Another program's save holds the folder longer than a save waits for it.
    static QString busy(const QString &path, const QString &folder);
    static QString notAFile(const QString &path, unsigned mode, bool throughLink);
};

} // namespace cuentas
