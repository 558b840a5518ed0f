#pragma once

#include "core/DivisionChoices.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cuentas {

// A value read from what a teacher typed, or why it could not be read (Spanish, UTF-8, one
// sentence that names what was wrong).
template <class T> struct Parsed {
    std::optional<T> value;
    std::string error;

    bool ok() const { return value.has_value(); }
};

// A list of divisors and ranges: "7", "2-9", "3, 6, 9", "10-19, 25". Items are separated by
// commas (or semicolons); blanks around numbers and dashes do not matter. Every divisor is 1 to
// 99999. The list comes back sorted, items that overlap merged into one, so that no divisor is
// counted twice; items that only touch ("3, 4") stay apart, as they were typed.
//
// With decimals (up to that many after the comma), the comma is the decimal one and items are
// separated by semicolons: "0,5; 1,5; 2,5", "0,5-2,5; 4". The list then comes back in those
// units: 0,5 with 2 decimals is 50; every divisor is 0,01 to 999,99 (with 2).
Parsed<std::vector<NumberRange>> parseDivisorList(std::string_view text, int decimals = 0);

// The dividend's figures: "4" or "3-5", 1 to 9.
Parsed<NumberRange> parseDividendFigures(std::string_view text);

// The divisor's figures: "1" to "5".
Parsed<int> parseDivisorFigures(std::string_view text);

// "exactas", "con-resto" or "mezcladas".
std::optional<Restos> parseRestos(std::string_view text);
// "cualquiera", "en-medio" or "al-final".
std::optional<LugarCero> parseLugarCero(std::string_view text);

// A choice as the teacher types it, in the dialog's fields or on the command line.
struct TypedChoices {
    bool porCifras = true; // the divisors by their figures, else by the list
    std::string cifrasDivisor = "1";
    std::string divisores = "7";
    std::string cifrasDividendo = "3";
    Restos restos = Restos::Mezcladas;
    bool cerosEnCociente = false;
    int decimalesDividendo = 0;
    int decimalesDivisor = 0;
    int decimalesCociente = 0;
    LugarCero lugarCero = LugarCero::Cualquiera; // kept while cerosEnCociente is off

    bool operator==(const TypedChoices &) const = default;
};

// The choice the fields make; the first field that cannot be read says why. Only the divisor
// field that is chosen is read.
Parsed<DivisionChoices> parseChoices(const TypedChoices &typed);
// The fields that give back a choice.
TypedChoices typedChoices(const DivisionChoices &choices);

} // namespace cuentas
