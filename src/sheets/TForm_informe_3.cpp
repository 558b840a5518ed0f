#include "TForm_informe_3.h"

namespace cuentas {

TForm_informe_3::TForm_informe_3(const SheetSettings &settings)
    : SheetForm(Sheet::Informe3, settings) {
    QRLabel_c1_dividendo = column(1).dividendo;
    QRLabel_c2_dividendo = column(2).dividendo;
    QRLabel_c1_divisor = column(1).divisor;
    QRLabel_c2_divisor = column(2).divisor;
    QRShape1 = shape(1);
    QRShape2 = shape(2);
    QRShape4 = shape(4);
    QRShape5 = shape(5);
}

} // namespace cuentas
