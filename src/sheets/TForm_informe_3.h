#pragma once

#include "SheetForm.h"

namespace cuentas {

// Two-column sheet: two divisions by three and more digits per row, four rows a sheet; which
// problems are exact follows the row cycle's running problem index. There is no QRShape3.
class TForm_informe_3 : public SheetForm {
public:
    explicit TForm_informe_3(const SheetSettings &settings);

    ReportLabel *QRLabel_c1_dividendo = nullptr;
    ReportLabel *QRLabel_c2_dividendo = nullptr;
    ReportLabel *QRLabel_c1_divisor = nullptr;
    ReportLabel *QRLabel_c2_divisor = nullptr;
    ReportShape *QRShape1 = nullptr;
    ReportShape *QRShape2 = nullptr;
    ReportShape *QRShape4 = nullptr;
    ReportShape *QRShape5 = nullptr;
};

} // namespace cuentas
