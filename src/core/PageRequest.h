#pragma once

#include <cstdint>
#include <string>

namespace cuentas {

// The print zone's length when none is given: the whole height of A4, in tenths of a millimetre.
inline constexpr std::int32_t kLargoZonaA4 = 2970;
// What the page dialog and the command line take: the print zone from -99 to 999 mm, whole
// millimetres; the command line's sheets from 1 to 99.
inline constexpr std::int32_t kMinLargoMm = -99;
inline constexpr std::int32_t kMaxLargoMm = 999;
inline constexpr std::int32_t kMinHojas = 1;
inline constexpr std::int32_t kMaxHojas = 99;

// The page part of a request: how many sheets, how long the printer's print zone, whether the
// solutions are printed, and what the pupil's line says after "Nivel:" and "Fecha:" (blank: its
// dots). The page dialog answers with it; the command line fills it.
struct PageRequest {
    std::int32_t n_paginas = 0; // 0 or fewer make no sheets; a negative count is kept as typed
    std::int32_t largo_zona = kLargoZonaA4; // tenths of a millimetre
    bool soluciones = true;
    std::string nivel = {}; // "4º B", UTF-8
    std::string fecha = {}; // "31/12/2026", as the line prints it

    bool operator==(const PageRequest &) const = default;
};

} // namespace cuentas
