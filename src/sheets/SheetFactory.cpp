#include "SheetFactory.h"

#include "TForm_informe_0.h"
#include "TForm_informe_1.h"
#include "TForm_informe_2.h"
#include "TForm_informe_3.h"

namespace cuentas {

std::unique_ptr<SheetForm> createSheetForm(const SheetSettings &settings) {
    switch (settings.sheet) {
    case Sheet::Informe0:
        return std::make_unique<TForm_informe_0>(settings);
    case Sheet::Informe1:
        return std::make_unique<TForm_informe_1>(settings);
    case Sheet::Informe2:
        return std::make_unique<TForm_informe_2>(settings);
    case Sheet::Informe3:
        return std::make_unique<TForm_informe_3>(settings);
    }
    return std::make_unique<TForm_informe_0>(settings);
}

} // namespace cuentas
