/*
 * Picks Sheet::Informe2 for the base form and adds nothing else.
 */
#include "TForm_informe_2.h"

namespace cuentas {

TForm_informe_2::TForm_informe_2(const SheetSettings &settings)
    : SheetForm(Sheet::Informe2, settings) {}

} // namespace cuentas
