#pragma once

#include "SheetForm.h"

namespace cuentas {

// The controls that the three sheets of three problems a row (TForm_informe_0 to
// TForm_informe_2) all name alike; what sets them apart is their layout and row generator.
class ThreeColumnSheetForm : public SheetForm {
public:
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

protected:
    ThreeColumnSheetForm(Sheet sheet, const SheetSettings &settings);
};

} // namespace cuentas
