/*
 * Checks a request and turns it into the sheet and bounds to print from, by one path for a
 * designed choice and another for the fixed kinds.
 */
#include "core/SheetSettings.h"

#include "core/DesignedDraw.h"
#include "core/DesignedLayout.h"
#include "core/WorksheetKinds.h"

#include <stdexcept>

namespace cuentas {

SheetSettings sheetSettings(const WorksheetRequest &request) {
    SheetSettings settings{Sheet::Informe0, {}, request};
    if (request.kind == kDesignedKind) {
        if (!request.choices)
            throw std::invalid_argument("a designed sheet without its choice");
        // Built only to test the choice and pick the sheet; the settings keep the choice, not this
        // draw.
        const DesignedDraw draw(*request.choices);
        if (!draw.possible())
            throw std::invalid_argument(draw.reason());
        settings.sheet = designedSheet(draw);
        return settings;
    }
    if (request.choices)
        throw std::invalid_argument("a choice for the fixed kind " + request.kind);
    const WorksheetKind *kind = findWorksheetKind(request.kind);
    if (!kind)
        throw std::invalid_argument("no worksheet kind " + request.kind);
    settings.sheet = kind->sheet;
    // Bounds the kind leaves out keep their Parameters defaults.
    storeBounds(*kind, settings.parametros);
    return settings;
}

} // namespace cuentas
