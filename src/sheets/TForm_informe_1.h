#pragma once

#include "SheetForm.h"

namespace cuentas {

// One-digit sheet: three divisions by one digit per row, the middle one exact, five rows a sheet.
class TForm_informe_1 : public SheetForm {
public:
    explicit TForm_informe_1(const SheetSettings &settings);
};

} // namespace cuentas
