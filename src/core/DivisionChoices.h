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

// What a teacher chose for a sheet of divisions "a medida": the divisors, by their figures or as a
// list; how many figures the dividends have; the remainders; and whether every quotient has a 0
// among its figures, and where. It says nothing of whether any division obeys it all (DesignedDraw
// does).
struct DivisionChoices {
    int cifras_divisor = 1;             // 1 to 5; 0 when the divisors are listed
    std::vector<NumberRange> divisores; // the list, sorted, no two items overlapping
    NumberRange cifras_dividendo{3, 3}; // 1 to 9
    Restos restos = Restos::Mezcladas;
    bool ceros_en_cociente = false;
    LugarCero lugar_cero = LugarCero::Cualquiera; // read only with ceros_en_cociente

    bool operator==(const DivisionChoices &) const = default;

    bool listed() const { return cifras_divisor == 0; }
    // Every divisor allowed, as ranges: the list, or all the numbers of cifras_divisor figures.
    std::vector<NumberRange> divisorRanges() const;
    std::int32_t smallestDivisor() const;
    std::int32_t largestDivisor() const;
};

// The smallest and largest numbers of that many figures: 1 and 9, 10 and 99, ...
std::int64_t smallestOfFigures(int figures);
std::int64_t largestOfFigures(int figures);
int figuresOf(std::int64_t value);

// Why a choice breaks the limits above (a bad page file, a field out of range), in Spanish;
// empty when it keeps them. A choice that keeps them may still give no division.
std::string limitsBroken(const DivisionChoices &choices);

// The list as it is typed: "3, 6, 9", "10-19, 25".
std::string divisorListText(const std::vector<NumberRange> &list);
// The dividend's figures as they are typed: "4", "3-5".
std::string figuresText(NumberRange figures);
std::string restosId(Restos restos);      // "exactas", "con-resto", "mezcladas"
std::string lugarCeroId(LugarCero lugar); // "cualquiera", "en-medio", "al-final"

// The choice in words, for the sheet's title, UTF-8:
// "Divisiones entre 7 · dividendo de 4 cifras · exactas".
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
