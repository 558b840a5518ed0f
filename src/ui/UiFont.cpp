/*
 * Makes a font in points, its family name first passed through Fonts::family().
 */
#include "ui/UiFont.h"

#include "report/Fonts.h"

namespace cuentas {

QFont uiFont(QStringView family, int pointSize, bool bold) {
    QFont font(Fonts::family(family.toString()), pointSize);
    font.setBold(bold);
    return font;
}

} // namespace cuentas
