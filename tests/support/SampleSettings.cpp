#include "SampleSettings.h"

#include "WorksheetKinds.h"

#include <QtGlobal>

namespace cuentas {

SheetSettings SampleSettings::of(std::string_view kindId, int sheets) {
    const WorksheetKind *kind = findWorksheetKind(kindId);
    Q_ASSERT(kind);
    SheetSettings settings;
    settings.sheet = kind->sheet;
    settings.kind = kind->id;
    storeBounds(*kind, settings.parametros);
    settings.parametros.n_paginas = sheets;
    return settings;
}

} // namespace cuentas
