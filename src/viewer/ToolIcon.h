#pragma once

#include <QIcon>
#include <QString>

namespace cuentas {

// The icons of the preview's commands: the desktop theme's icon of a freedesktop name
// ("document-print"), or, where the theme has none, the program's own drawing of it, made by
// assets/generator/make_icons at 16, 24, 32 and 48 pixels. Each is found once and kept, so the
// desktop's theme is the one the program started with.
class ToolIcon {
public:
    static QIcon get(const QString &name);
    // The program's own drawing alone; a null icon for a name it does not draw.
    static QIcon own(const QString &name);
};

} // namespace cuentas
