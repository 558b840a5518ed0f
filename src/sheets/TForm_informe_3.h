#pragma once

#include "SheetForm.h"

namespace cuentas {

// Two-column sheet: two divisions by three and more digits per row, four rows a sheet; which
// problems are exact follows the row cycle's running problem index. There is no QRShape3.
class TForm_informe_3 : public SheetForm {
public:
    explicit TForm_informe_3(const SheetSettings &settings);
};

} // namespace cuentas
