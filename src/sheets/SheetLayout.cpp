#include "sheets/SheetLayout.h"

#include "report/Length.h"

namespace cuentas {

QRectF pupilLineBox() {
    return rectMm(1.32, 3.18, 187.33, 4.50);
}

QRectF titleBox() {
    return rectMm(2.12, 9.26, 150.0, 4.50);
}

QString pupilLine() {
    return QStringLiteral("Nombre:") + QString(74, QLatin1Char('.')) + QStringLiteral(" Nivel:") +
           QString(21, QLatin1Char('.')) + QStringLiteral(" Fecha:") +
           QString(38, QLatin1Char('.'));
}

} // namespace cuentas
