/*
 * Writes solution items onto the end of a text the caller keeps across calls.
 */
#include "core/SolutionText.h"

#include "core/DecimalDivision.h"

namespace cuentas {

// The division truncates, and the remainder is what the product leaves: 43 by 5 gives 8, then 43 −
// 40 = 3. The divisor must not be 0.
void anotar_solucion(std::string &soluciones, int32_t dividendo, int32_t divisor, bool primera) {
    const int32_t cociente = dividendo / divisor;
    const int32_t resto = dividendo - cociente * divisor;
    soluciones += primera ? " ~ " : " ";
    soluciones += std::to_string(cociente);
    soluciones += '(';
    soluciones += std::to_string(resto);
    soluciones += ") ";
}

void anotar_solucion(std::string &soluciones, const Problem &problem, bool primera) {
    soluciones += primera ? " ~ " : " ";
    soluciones += solutionItem(problem);
    soluciones += ' ';
}

} // namespace cuentas
