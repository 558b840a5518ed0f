#pragma once

#include "core/DivisionChoices.h"

#include <cstdint>

namespace cuentas {

// Counting and picking the numbers that have a 0 among their figures (10, 101, 250, ...), so
// that a quotient with zeros is drawn straight from its range instead of being retried until one
// comes up. Numbers are 0 to 10^18.

// How many of 1 to n have a 0 among their figures; 0 for n < 10.
std::int64_t countWithZero(std::int64_t n);
// How many of from to to have one; 0 when the range is empty.
std::int64_t countWithZero(std::int64_t from, std::int64_t to);
// The k-th (from 0) number of from to to that has a 0 among its figures;
// k < countWithZero(from, to).
std::int64_t nthWithZero(std::int64_t from, std::int64_t to, std::int64_t k);

// The same for a 0 in the place asked: anywhere (as above), before a figure other than 0 (101,
// 1046, not 100), or as the last figure (10, 100, 250).
bool hasZero(std::int64_t value, LugarCero lugar);
std::int64_t countWithZero(std::int64_t n, LugarCero lugar);
std::int64_t countWithZero(std::int64_t from, std::int64_t to, LugarCero lugar);
std::int64_t nthWithZero(std::int64_t from, std::int64_t to, std::int64_t k, LugarCero lugar);
// The smallest number with a 0 in that place: 10, 101, 10.
std::int64_t smallestWithZero(LugarCero lugar);

} // namespace cuentas
