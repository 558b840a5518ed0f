#pragma once

#include <QSettings>

namespace cuentas {

// The one store of what the program remembers between runs, the user's own: the windows' last
// answers and the class's list. On Linux, ~/.config/cuentas/cuentas.conf.
inline QSettings programSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("cuentas"),
                     QStringLiteral("cuentas"));
}

} // namespace cuentas
