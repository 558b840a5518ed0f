#pragma once

#include "SheetForm.h"

namespace cuentas {

// Two-digit sheet: three divisions by two digits per row, the middle one always exact, the outer
// ones when todas_exactas is 1; five rows a sheet.
class TForm_informe_2 : public SheetForm {
public:
    explicit TForm_informe_2(const SheetSettings &settings);
};

} // namespace cuentas
