#pragma once

#include <QIcon>
#include <QString>

namespace cuentas {

// The icons of the preview's commands: the desktop theme's icon of a freedesktop name
// ("document-print"), or the program's own drawing of it, made by assets/generator/make_icons
// at 16, 24, 32 and 48 pixels, where the theme has none or no desktop sets a theme. Each is found
// once and kept, so the desktop's theme is the one the program started with.
class ToolIcon {
public:
    static QIcon get(const QString &name);
    // The program's own drawing alone; a null icon for a name it does not draw.
    static QIcon own(const QString &name);
    // False where Qt has only its fallback theme: looking a name up there reads every size
    // folder of hicolor, thousands of files, to find nothing the program does not draw itself.
    static bool desktopTheme();
};

} // namespace cuentas
