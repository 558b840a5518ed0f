#include "TForm_informe_0.h"

namespace cuentas {

TForm_informe_0::TForm_informe_0(const SheetSettings &settings)
    : ThreeColumnSheetForm(Sheet::Informe0, settings) {}

} // namespace cuentas
