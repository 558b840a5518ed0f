#pragma once

#include "SheetForm.h"

namespace cuentas {

// Exact one-digit sheet: three exact divisions by one digit per row, five rows a sheet. The only
// report with a title, "Impresion de divisiones", the print job's name (its description).
class TForm_informe_0 : public SheetForm {
public:
    explicit TForm_informe_0(const SheetSettings &settings);
};

} // namespace cuentas
