#pragma once

#include <QString>

namespace cuentas {

// The end of every call that fails with a message: the message, where the caller asked for
// one, and false.
inline bool fail(QString *error, const QString &message) {
    if (error)
        *error = message;
    return false;
}

} // namespace cuentas
