/*
 * Gives the fixed boxes of the pupil line and the title, the dotted text of that line, and a
 * problem's casita boxes, worked out from its caja boxes.
 */
#include "sheets/SheetLayout.h"

#include "report/Length.h"

namespace cuentas {

QRectF pupilLineBox() {
    return rectMm(1.32, 3.18, 187.33, 4.50);
}

QRectF titleBox() {
    return rectMm(2.12, 9.26, 150.0, 4.50);
}

ColumnLayout casitaOf(const ColumnLayout &caja) {
    // The roof's top: the quotient's row above it is as tall as a number's box.
    const double roof = Length::mm(10.32).toTenths();
    const double line = caja.vertical.width();
    const double numbersTop = roof + line;
    const double height = caja.dividendo.height();
    // The same gap is kept on the divisor's side: a dividend ending at 300, a line at 310 and a
    // divisor 100 wide put the divisor at 200 to 300.
    const double gap = caja.vertical.left() - caja.dividendo.right();
    // The copy keeps the font family and shape numbers; only the boxes change.
    ColumnLayout casita = caja;
    casita.divisor = QRectF(caja.vertical.left() - gap - caja.divisor.width(), numbersTop,
                            caja.divisor.width(), height);
    casita.dividendo = QRectF(caja.divisor.left(), numbersTop, caja.dividendo.width(), height);
    casita.vertical = QRectF(caja.vertical.left(), roof, line, numbersTop + height - roof);
    casita.horizontal =
        QRectF(caja.vertical.left(), roof, casita.dividendo.right() - caja.vertical.left(), line);
    return casita;
}

QString pupilLine() {
    return QStringLiteral("Nombre:") + QString(74, QLatin1Char('.')) + QStringLiteral(" Nivel:") +
           QString(21, QLatin1Char('.')) + QStringLiteral(" Fecha:") +
           QString(38, QLatin1Char('.'));
}

} // namespace cuentas
