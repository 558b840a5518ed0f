#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cuentas {

// What the remainders of a designed sheet are.
enum class Restos : std::uint8_t {
    Exactas,   // every remainder 0
    ConResto,  // none 0
    Mezcladas, // as they come
};

// Where the 0 of a quotient with zeros is: any of its figures but the first (1050, 704), before a
// figure other than 0, where the next figure comes down onto the same line (1046, 609), or last
// (170, 7600).
enum class LugarCero : std::uint8_t {
    Cualquiera,
    EnMedio,
    AlFinal,
};

// A closed range of whole numbers, from <= to; one number is a range of one.
struct NumberRange {
    std::int32_t from = 0;
    std::int32_t to = 0;

    bool operator==(const NumberRange &) const = default;
};

// The kind's identifier of designed sheets, beside the eight fixed kinds' ("1-cifra").
inline constexpr std::string_view kDesignedKind = "a-medida";

// The limits of what a teacher may choose, the same for the dialog, the command line and the
// page file.
inline constexpr std::int32_t kMaxDivisor = 99999;
inline constexpr int kMaxDivisorFigures = 5;
inline constexpr int kMaxDividendFigures = 9;
inline constexpr int kMaxDivisorItems = 50;
inline constexpr int kMaxDividendDecimals = 3;
inline constexpr int kMaxDivisorDecimals = 2;
inline constexpr int kMaxQuotientDecimals = 3;
// With decimals: the figures a dividend and a divisor write, whole and decimal, so that they and
// their comma keep to the widest sheet's boxes; and those of the whole number the working goes
// through.
inline constexpr int kMaxDecimalDividendFigures = 8;
inline constexpr int kMaxDecimalDivisorFigures = 4;
// A listed divisor with decimals, in the list's units: 99,99 with two, 999,9 with one.
inline constexpr std::int32_t kMaxDecimalDivisor = 9999;
inline constexpr int kMaxWorkingFigures = 9;

// What a teacher chose for a sheet of divisions "a medida": the divisors, by their figures or as a
// list; how many figures the dividends have; the remainders; whether every quotient has a 0
// among its figures, and where; and the decimals of the dividend, of the divisor and of the
// quotient. It says nothing of whether any division obeys it all (DesignedDraw does).
//
// The figures count the whole part (0,5 has one); a dividend has exactly decimales_dividendo
// decimals, its last one never 0; a divisor by figures exactly decimales_divisor, its last one
// never 0. A list is kept in hundredths when decimales_divisor is 2 (0,5 is 50), and each listed
// divisor has the decimals it is written with. Exactas then means a remainder of 0 at the last
// figure taken.
struct DivisionChoices {
    int cifras_divisor = 1;             // 1 to 5; 0 when the divisors are listed
    std::vector<NumberRange> divisores; // the list, sorted, no two items overlapping
    NumberRange cifras_dividendo{3, 3}; // 1 to 9
    Restos restos = Restos::Mezcladas;
    bool ceros_en_cociente = false;
    int decimales_dividendo = 0; // 0 to 3
    int decimales_divisor = 0;   // 0 to 2; for a list, the most any item may have
    int decimales_cociente = 0;  // 0 to 3: "hasta las décimas"; 0, as far as the dividend goes
    LugarCero lugar_cero = LugarCero::Cualquiera; // read only with ceros_en_cociente

    bool operator==(const DivisionChoices &) const = default;

    bool listed() const { return cifras_divisor == 0; }
    bool hasDecimals() const {
        return decimales_dividendo != 0 || decimales_divisor != 0 || decimales_cociente != 0;
    }
    // How far the quotient of a dividend of this choice by a divisor of so many decimals goes:
    // the decimals asked, or as far as the dividend's figures go when they go further.
    int quotientDecimals(int divisorDecimals) const;
    // The divisors' ranges: the list, or the numbers of cifras_divisor figures, but for 1, which
    // a teacher who wants it lists.
    std::vector<NumberRange> divisorRanges() const;
    // Whether a divisor, in the list's units, is one of the ranges' and on its range's step.
    bool allowsDivisor(std::int64_t value) const;
    std::int32_t smallestDivisor() const;
    std::int32_t largestDivisor() const;
};

// Whether a value of the range, in units of that many decimals, is one the range steps on: a
// range steps by the last decimal its ends are written with, so that 0,5-2,5 holds 0,5, 0,6 …
// 2,5 but not the whole 1 and 2 (a divisor asked with decimals has them), and 1-3 holds only 1, 2
// and 3. Its ends are always on it.
bool onStep(const NumberRange &range, std::int64_t value, int decimals);

// The smallest and largest numbers of that many figures: 1 and 9, 10 and 99, ...
std::int64_t smallestOfFigures(int figures);
std::int64_t largestOfFigures(int figures);
int figuresOf(std::int64_t value);

// Why a choice breaks the limits above (a bad page file, a field out of range), in Spanish;
// empty when it keeps them. A choice that keeps them may still give no division.
std::string limitsBroken(const DivisionChoices &choices);
// The part of limitsBroken() that is the decimals'.
std::string decimalLimitsBroken(const DivisionChoices &choices);

// The list as it is typed: "3, 6, 9", "10-19, 25"; of a list kept with decimals, items apart by
// semicolons, as the comma is the decimal one: "0,5; 1,5; 2-2,5".
std::string divisorListText(const std::vector<NumberRange> &list, int decimals = 0);
// The dividend's figures as they are typed: "4", "3-5".
std::string figuresText(NumberRange figures);
std::string restosId(Restos restos);      // "exactas", "con-resto", "mezcladas"
std::string lugarCeroId(LugarCero lugar); // "cualquiera", "en-medio", "al-final"

// The choice in words, for the sheet's title, UTF-8:
// "Divisiones entre 7 · dividendo de 4 cifras · exactas"; with decimals "Divisiones por 1 cifra y
// 1 decimal · hasta las centésimas · dividendo de 2 cifras y 2 decimales".
std::string choicesTitle(const DivisionChoices &choices);
// The divisors in words, as they follow "Divisiones": "entre 7", "entre 3, 6 o 9",
// "por 3 cifras", "con divisor de 10 a 19 o 25"; a list of more than six items by its first
// five: "entre 2, 3, 5, 7, 11…".
std::string divisorsInWords(const DivisionChoices &choices);
// "con ceros en el cociente", "con ceros en medio del cociente", "con ceros al final del cociente".
std::string cerosInWords(LugarCero lugar);
// "de 4 cifras", "de 1 cifra", "de 3 a 5 cifras".
std::string dividendInWords(NumberRange figures);

} // namespace cuentas
