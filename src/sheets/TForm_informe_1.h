#pragma once

#include "SheetForm.h"

namespace cuentas {

// One-digit sheet: three divisions by one digit per row, the middle one exact, five rows a sheet.
class TForm_informe_1 : public SheetForm {
public:
    explicit TForm_informe_1(const SheetSettings &settings);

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
