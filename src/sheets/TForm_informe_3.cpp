/*
 * Picks Sheet::Informe3 for the base form and adds nothing else.
 */
#include "TForm_informe_3.h"

namespace cuentas {

TForm_informe_3::TForm_informe_3(const SheetSettings &settings)
    : SheetForm(Sheet::Informe3, settings) {}

} // namespace cuentas
