#pragma once

#include "core/Problems.h"

#include <cstdint>
#include <string>

namespace cuentas {

// Appends the item "cociente(resto)" of one problem to a group's solutions text:
// " ~ 8(3) " for the first problem of a row, " 2(0) " for the others, so items stand two blanks
// apart and a tilde marks each new row.
void anotar_solucion(std::string &soluciones, int32_t dividendo, int32_t divisor, bool primera);
// The same for a problem that may have decimals: " ~ 6,12(0,04) ", the remainder's true value.
void anotar_solucion(std::string &soluciones, const Problem &problem, bool primera);

} // namespace cuentas
