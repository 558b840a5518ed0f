#pragma once

#include "report/Length.h"

namespace cuentas {

// The paper and its margins. Bands print inside the margins; page items are placed from the
// paper's corner.
struct PageSetup {
    Length paperWidth = kA4Width;
    Length paperHeight = kA4Height;
    Length leftMargin = Length::mm(10);
    Length topMargin = Length::mm(10);
    Length rightMargin = Length::mm(10);
    Length bottomMargin = Length::mm(10);
};

} // namespace cuentas
