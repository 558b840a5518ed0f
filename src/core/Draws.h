#pragma once

#include "core/Parameters.h"

#include <cstdint>
#include <random>

namespace cuentas {

// One random stream and the draws every sheet is built from. Whoever draws owns a stream: each
// sheet its own, and whoever picks new series (the preview, the command line) another, so two
// generations never shift each other's problems. The order of draws decides the problems: each
// attempt of each draw consumes exactly one raw value. Raw values are 31 bits (0 to 2147483647);
// bounds reach 9999999 and are applied with a plain modulo, bias and all.
class Draws {
public:
    explicit Draws(uint32_t semilla = 0)
        : m_engine(semilla) {}

    // Seeds from the calendar time in whole seconds.
    void sembrar_aleatorio();
    // Seeds with a given value, for reproducible runs.
    void sembrar_aleatorio(uint32_t semilla);

    // A seed for a new series of sheets: 0 to 99999, short enough for a teacher to note down and
    // give back to make the same sheets again.
    uint32_t nueva_serie();

    // A value in [0, n - 1]; 0 without advancing the stream when n is 0.
    int32_t aleatorio(int32_t n);
    // A value in [minimo, maximo], drawing aleatorio(maximo + 1) until it fits.
    int32_t aleatorio_entre(int32_t minimo, int32_t maximo);
    // As aleatorio_entre, with the lower bound raised to the divisor.
    int32_t dividendo_entre(int32_t minimo, int32_t maximo, int32_t divisor);
    // 1 to 9.
    int32_t divisor_una_cifra();

    struct ProblemaExacto {
        int32_t cociente = 0;
        int32_t dividendo = 0;
    };
    // A quotient in [cociente_min, cociente_max - 1] and its dividend divisor × quotient.
    ProblemaExacto problema_exacto(int32_t divisor, const Parameters &p);

    // The stream itself, for draws built on its raw values (designed sheets, DesignedDraw).
    std::mt19937 &engine() { return m_engine; }

private:
    int32_t nextRaw();

    std::mt19937 m_engine;
};

} // namespace cuentas
