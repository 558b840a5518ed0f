#pragma once

#include "core/Draws.h"
#include "core/Parameters.h"
#include "core/Problems.h"
#include "core/RowControls.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace cuentas {

class DesignedDraw;

// The row generators of the four sheets. Each fills its columns left to right, each column whole
// before the next, and the order of draws inside a column is part of the contract: the same seed
// must give the same sheets.

// Three exact problems: divisor, then quotient.
void generateRowInforme0(const Parameters &p, Draws &draws, RowControls &row,
                         std::string &soluciones, int32_t &problemaGrupo);
// Free dividend then divisor in the outer columns; an exact middle column.
void generateRowInforme1(const Parameters &p, Draws &draws, RowControls &row,
                         std::string &soluciones, int32_t &problemaGrupo);
// Divisor first in every column; the middle one always exact, the outer ones when todas_exactas
// is 1.
void generateRowInforme2(const Parameters &p, Draws &draws, RowControls &row,
                         std::string &soluciones, int32_t &problemaGrupo);
// Two columns; a problem is exact when problemaGrupo holds 3 or 6 as its dividend is drawn.
void generateRowInforme3(const Parameters &p, Draws &draws, RowControls &row,
                         std::string &soluciones, int32_t &problemaGrupo);
// A designed sheet's row: every column one problem of the choice, left to right, none that the
// set has had while the choice has others.
void generateRowDesigned(const DesignedDraw &designed, Draws &draws, RowControls &row,
                         std::string &soluciones, std::unordered_set<std::uint64_t> &drawn);
// A row of problems drawn before, shown again as a draw shows them; columns past them stay empty.
void generateRowStored(const std::vector<Problem> &problems, RowControls &row,
                       std::string &soluciones);

} // namespace cuentas
