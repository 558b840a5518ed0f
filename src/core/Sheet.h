#pragma once

#include "core/Draws.h"
#include "core/Parameters.h"
#include "core/RowControls.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace cuentas {

// The six sheet reports. Informe0 to Informe2 print rows of three problems, Informe3 of two.
// WideTwoColumn is Informe3 with dividends of up to nine figures, TallTwoColumn the same with two
// rows a sheet of twice the room, both for designed sheets only.
enum class Sheet { Informe0, Informe1, Informe2, Informe3, WideTwoColumn, TallTwoColumn };
// How many there are: the tables indexed by a Sheet hold one entry each.
inline constexpr std::size_t kSheetCount = std::size_t(Sheet::TallTwoColumn) + 1;

// Draws one row's problems from the stream into the controls and appends their solution items.
// problemaGrupo is the running problem index of the two-column sheet; the other sheets leave it
// alone.
using RowGenerator = void (*)(const Parameters &p, Draws &draws, RowControls &row,
                              std::string &soluciones, int32_t &problemaGrupo);

// What the row cycle needs to know of a sheet.
struct SheetConstants {
    int32_t filas_por_grupo; // rows per group; one group fills one page
    int columns;
    double headerTenths; // height of the page header band QRBand1
    double detailTenths; // height of the detail band QRBand2
    RowGenerator generateRow;
};

const SheetConstants &sheetConstants(Sheet sheet);

} // namespace cuentas
