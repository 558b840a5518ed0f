#include "TForm_informe_2.h"

namespace cuentas {

TForm_informe_2::TForm_informe_2(const SheetSettings &settings)
    : ThreeColumnSheetForm(Sheet::Informe2, settings) {}

} // namespace cuentas
