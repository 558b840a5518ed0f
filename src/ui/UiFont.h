#pragma once

#include <QFont>
#include <QStringView>

namespace cuentas {

// A font of the windows by the family they are designed with ("MS Sans Serif", "Arial"), drawn
// with the built-in face that stands in for it on every machine.
QFont uiFont(QStringView family, int pointSize, bool bold = false);

} // namespace cuentas
