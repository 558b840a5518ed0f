#pragma once

#include "SheetForm.h"

namespace cuentas {

// Two-digit sheet: three divisions by two digits per row, the middle one always exact, the outer
// ones when todas_exactas is 1; five rows a sheet.
class TForm_informe_2 : public SheetForm {
public:
    explicit TForm_informe_2(const SheetSettings &settings);

    ReportLabel *QRLabel_c1_dividendo = nullptr;
    ReportLabel *QRLabel_c2_dividendo = nullptr;
    ReportLabel *QRLabel_c3_dividendo = nullptr;
    ReportLabel *QRLabel_c1_divisor = nullptr;
    ReportLabel *QRLabel_c2_divisor = nullptr;
    ReportLabel *QRLabel_c3_divisor = nullptr;
    ReportShape *QRShape1 = nullptr;
    ReportShape *QRShape2 = nullptr;
    ReportShape *QRShape3 = nullptr;
    ReportShape *QRShape4 = nullptr;
    ReportShape *QRShape5 = nullptr;
    ReportShape *QRShape6 = nullptr;
};

} // namespace cuentas
