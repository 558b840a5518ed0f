#include "Draws.h"

#include <ctime>
#include <random>

namespace cuentas {

namespace {

std::mt19937 &generator() {
    static std::mt19937 engine(0);
    return engine;
}

// mt19937 gives 32 bits; dropping the lowest keeps a uniform 31-bit value.
int32_t nextRaw() {
    return static_cast<int32_t>(generator()() >> 1);
}

} // namespace

void sembrar_aleatorio() {
    sembrar_aleatorio(static_cast<uint32_t>(std::time(nullptr)));
}

void sembrar_aleatorio(uint32_t semilla) {
    generator().seed(semilla);
}

uint32_t nueva_serie() {
    return static_cast<uint32_t>(aleatorio(100000));
}

int32_t aleatorio(int32_t n) {
    if (n == 0)
        return 0;
    return nextRaw() % n;
}

int32_t aleatorio_entre(int32_t minimo, int32_t maximo) {
    int32_t x;
    do {
        x = aleatorio(maximo + 1);
    } while (x < minimo || x > maximo);
    return x;
}

int32_t dividendo_entre(int32_t minimo, int32_t maximo, int32_t divisor) {
    int32_t x;
    do {
        x = aleatorio(maximo + 1);
    } while (x < minimo || x > maximo || x < divisor);
    return x;
}

int32_t divisor_una_cifra() {
    return aleatorio_entre(1, 9);
}

ProblemaExacto problema_exacto(int32_t divisor, const Parameters &p) {
    int32_t q;
    do {
        q = aleatorio(p.cociente_max);
    } while (q > p.cociente_max || q < p.cociente_min);
    return {q, divisor * q};
}

} // namespace cuentas
