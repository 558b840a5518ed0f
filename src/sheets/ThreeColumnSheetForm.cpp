/*
 * Gives the controls of a three-problem sheet names of their own. The base constructor runs first;
 * the body then looks up columns and shapes by number, counted from 1, and keeps the pointers.
 */
#include "ThreeColumnSheetForm.h"

namespace cuentas {

ThreeColumnSheetForm::ThreeColumnSheetForm(Sheet sheet, const SheetSettings &settings)
    : SheetForm(sheet, settings) {
    QRLabel_c1_dividendo = column(1).dividendo;
    QRLabel_c2_dividendo = column(2).dividendo;
    QRLabel_c3_dividendo = column(3).dividendo;
    QRLabel_c1_divisor = column(1).divisor;
    QRLabel_c2_divisor = column(2).divisor;
    QRLabel_c3_divisor = column(3).divisor;
    QRShape1 = shape(1);
    QRShape2 = shape(2);
    QRShape3 = shape(3);
    QRShape4 = shape(4);
    QRShape5 = shape(5);
    QRShape6 = shape(6);
}

} // namespace cuentas
