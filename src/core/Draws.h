#pragma once

#include "Parameters.h"

#include <cstdint>

namespace cuentas {

// The random draws every sheet is built from. One generator serves the whole process, so the order
// of draws decides the problems: each attempt of each draw consumes exactly one raw value.
// Raw values are 31 bits (0 to 2147483647); bounds reach 9999999 and are applied with a plain
// modulo, bias and all.

// Seeds from the calendar time in whole seconds.
void sembrar_aleatorio();
// Seeds with a given value, for reproducible runs.
void sembrar_aleatorio(uint32_t semilla);

// A seed for a new series of sheets, drawn from the generator: 0 to 99999, short enough for a
// teacher to note down and give back to make the same sheets again.
uint32_t nueva_serie();

// A value in [0, n - 1]; 0 without advancing the generator when n is 0.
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

} // namespace cuentas
