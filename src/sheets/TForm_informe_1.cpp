/*
 * Picks Sheet::Informe1 for the base form and adds nothing else.
 */
#include "TForm_informe_1.h"

namespace cuentas {

TForm_informe_1::TForm_informe_1(const SheetSettings &settings)
    : SheetForm(Sheet::Informe1, settings) {}

} // namespace cuentas
