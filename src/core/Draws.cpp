/*
 * Turns one seeded generator into bounded numbers. Every bounded draw goes through aleatorio, and
 * the range methods redraw until a value fits, so the same seed followed by the same calls gives
 * the same results.
 */
#include "core/Draws.h"

#include <ctime>

namespace cuentas {

// mt19937 gives 32 bits; dropping the lowest keeps a uniform 31-bit value.
int32_t Draws::nextRaw() {
    return static_cast<int32_t>(m_engine() >> 1);
}

void Draws::sembrar_aleatorio() {
    sembrar_aleatorio(static_cast<uint32_t>(std::time(nullptr)));
}

void Draws::sembrar_aleatorio(uint32_t semilla) {
    m_engine.seed(semilla);
}

uint32_t Draws::nueva_serie() {
    return static_cast<uint32_t>(aleatorio(100000));
}

int32_t Draws::aleatorio(int32_t n) {
    if (n == 0)
        return 0;
    return nextRaw() % n;
}

int32_t Draws::aleatorio_entre(int32_t minimo, int32_t maximo) {
    int32_t x;
    do {
        x = aleatorio(maximo + 1);
    } while (x < minimo || x > maximo);
    return x;
}

int32_t Draws::dividendo_entre(int32_t minimo, int32_t maximo, int32_t divisor) {
    int32_t x;
    // A dividend no smaller than a positive divisor keeps the quotient at 1 or more. The loop can
    // end only if maximo reaches both minimo and divisor.
    do {
        x = aleatorio(maximo + 1);
    } while (x < minimo || x > maximo || x < divisor);
    return x;
}

int32_t Draws::divisor_una_cifra() {
    return aleatorio_entre(1, 9);
}

Draws::ProblemaExacto Draws::problema_exacto(int32_t divisor, const Parameters &p) {
    int32_t q;
    do {
        q = aleatorio(p.cociente_max);
    } while (q > p.cociente_max || q < p.cociente_min);
    // The product is 32-bit, so divisor × q must stay within 2147483647.
    return {q, divisor * q};
}

} // namespace cuentas
