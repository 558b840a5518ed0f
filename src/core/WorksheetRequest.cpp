/*
 * Makes a sheet's settings from a request, refusing one whose kind and choice do not go together,
 * and copies the page count and zone length into the parameter block for designed and fixed kinds
 * alike.
 */
#include "core/WorksheetRequest.h"

#include "core/DesignedDraw.h"
#include "core/DesignedLayout.h"
#include "core/WorksheetKinds.h"

#include <stdexcept>

namespace cuentas {

SheetSettings sheetSettings(const WorksheetRequest &request) {
    if (request.kind == kDesignedKind) {
        if (!request.choices)
            throw std::invalid_argument("a designed sheet without its choice");
        const DesignedDraw draw(*request.choices);
        if (!draw.possible())
            throw std::invalid_argument(draw.reason());
        // The parameter block starts from its defaults, as a designed sheet has no kind to take
        // bounds from.
        SheetSettings settings{
            designedSheet(draw), {}, request.soluciones, request.kind, request.choices};
        settings.parametros.n_paginas = request.hojas;
        settings.parametros.largo_zona = request.largo_zona;
        return settings;
    }
    // Refused, not ignored, so that a teacher's choice is not silently dropped.
    if (request.choices)
        throw std::invalid_argument("a choice for the fixed kind " + request.kind);
    const WorksheetKind *kind = findWorksheetKind(request.kind);
    if (!kind)
        throw std::invalid_argument("no worksheet kind " + request.kind);
    SheetSettings settings{kind->sheet, {}, request.soluciones, std::string(kind->id)};
    storeBounds(*kind, settings.parametros);
    // Set on top of the kind's bounds, which do not include these two.
    settings.parametros.n_paginas = request.hojas;
    settings.parametros.largo_zona = request.largo_zona;
    return settings;
}

} // namespace cuentas
