#pragma once

#include <cstdint>
#include <string>

namespace cuentas {

class DesignedDraw;

// What a teacher is told when the sheets asked hold more problems than the choice has
// divisions, so that some must come twice: "Con estas opciones solo salen 3 divisiones
// distintas: se repetirán."; empty when there are enough. It only warns: the sheets are made.
std::string repeatNotice(const DesignedDraw &draw, std::int32_t hojas, std::int32_t largo_zona);

// The problems one sheet of the draw shows at that print-zone length.
std::int64_t problemsPerSheet(const DesignedDraw &draw, std::int32_t largo_zona);

} // namespace cuentas
