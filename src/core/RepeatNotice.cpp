/*
 * Compares how many different divisions a choice has with how many problems the sheets show, and
 * words a Spanish notice when the sheets need more.
 */
#include "core/RepeatNotice.h"

#include "core/DesignedDraw.h"
#include "core/DesignedLayout.h"
#include "core/PageBudget.h"

#include <algorithm>

namespace cuentas {

std::int64_t problemsPerSheet(const DesignedDraw &draw, std::int32_t largo_zona) {
    const SheetConstants &sheet = sheetConstants(designedSheet(draw));
    // The same budget as RowCycle::computeBudget(), or this count would differ from the rows
    // filled. A long zone can allow more rows than a group has, hence the min below.
    const std::int32_t rows =
        filasPorPagina(largo_zona, bandPixels(sheet.headerTenths, kReferencePpi),
                       bandPixels(sheet.detailTenths, kReferencePpi));
    return std::int64_t{std::min(rows, sheet.filas_por_grupo)} * sheet.columns;
}

std::string repeatNotice(const DesignedDraw &draw, std::int32_t hojas, std::int32_t largo_zona) {
    const std::optional<std::int64_t> distinct = draw.distinct();
    // With 2 sheets of 15 problems, 29 divisions bring the notice and 30 do not.
    if (!distinct || hojas < 1 || *distinct >= hojas * problemsPerSheet(draw, largo_zona))
        return {};
    if (*distinct == 1)
        return "Con estas opciones solo sale 1 divisi\u00F3n: se repetir\u00E1.";
    return "Con estas opciones solo salen " + std::to_string(*distinct) +
           " divisiones distintas: se repetir\u00E1n.";
}

} // namespace cuentas
