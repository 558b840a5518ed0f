#include "WorksheetRequest.h"

#include "WorksheetKinds.h"

#include <stdexcept>

namespace cuentas {

SheetSettings sheetSettings(const WorksheetRequest &request) {
    const WorksheetKind *kind = findWorksheetKind(request.kind);
    if (!kind)
        throw std::invalid_argument("no worksheet kind " + request.kind);
    SheetSettings settings{kind->sheet, {}, request.soluciones, std::string(kind->id)};
    storeBounds(*kind, settings.parametros);
    settings.parametros.n_paginas = request.hojas;
    settings.parametros.largo_zona = request.largo_zona;
    return settings;
}

} // namespace cuentas
