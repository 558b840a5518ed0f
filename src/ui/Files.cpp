/*
 * Tests for a file by opening it, so an unreadable one counts as absent.
 */
#include "ui/Files.h"

#include <QFile>

namespace cuentas {

bool existe_archivo(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    return true;
}

} // namespace cuentas
