/*
 * Picks Sheet::Informe0 for the base form and adds nothing else.
 */
#include "TForm_informe_0.h"

namespace cuentas {

TForm_informe_0::TForm_informe_0(const SheetSettings &settings)
    : SheetForm(Sheet::Informe0, settings) {}

} // namespace cuentas
