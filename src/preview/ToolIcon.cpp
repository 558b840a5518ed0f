/*
 * Finds an icon by name in the desktop's theme, with the program's own PNG resources as the
 * fallback.
 */
#include "ToolIcon.h"

#include <QFile>

namespace cuentas {

QIcon ToolIcon::get(const QString &name) {
    return QIcon::fromTheme(name, own(name));
}

QIcon ToolIcon::own(const QString &name) {
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        const QString path = QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size);
        // Missing sizes are skipped; with none found the icon stays null.
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    return icon;
}

} // namespace cuentas
