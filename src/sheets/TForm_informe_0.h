#pragma once

#include "SheetForm.h"

namespace cuentas {

// Exact one-digit sheet: three exact divisions by one digit per row, five rows a sheet. Its report
// carries the title "Impresion de divisiones", the print job's name.
class TForm_informe_0 : public SheetForm {
public:
    explicit TForm_informe_0(const SheetSettings &settings);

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
