#pragma once

#include "core/SheetSettings.h"
#include "core/WorksheetRequest.h"

#include <string_view>

namespace cuentas {

// What a worksheet command hands its sheet: the kind's bounds and a sheet count, solutions on,
// the full print zone.
class SampleSettings {
public:
    // kindId as the command line spells it ("1-cifra", "3-cifras"); it must exist.
    static SheetSettings of(std::string_view kindId, int sheets);
    // The request those settings come from, with series 48213.
    static WorksheetRequest request(std::string_view kindId, int sheets);
};

} // namespace cuentas
