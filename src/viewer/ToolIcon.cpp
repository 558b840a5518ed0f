#include "viewer/ToolIcon.h"

#include <QFile>
#include <QHash>

namespace cuentas {

// Kept once found: every preview window, the key's at each opening, asks for the same few.
// Never freed, so that none outlives the application at exit.
QIcon ToolIcon::get(const QString &name) {
    static auto &icons = *new QHash<QString, QIcon>;
    auto known = icons.constFind(name);
    if (known == icons.cend()) {
        QIcon icon = own(name);
        if (desktopTheme() || icon.isNull())
            icon = QIcon::fromTheme(name, icon);
        known = icons.insert(name, icon);
    }
    return *known;
}

QIcon ToolIcon::own(const QString &name) {
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        const QString path = QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    return icon;
}

bool ToolIcon::desktopTheme() {
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QIcon::fallbackThemeName() &&
           theme != QLatin1String("hicolor");
}

} // namespace cuentas
