/*
 * Checks a teacher's choice of divisions against the limits, works out which divisors it allows,
 * and puts it into words for titles, ids and typed lists. Divisors are handled as whole numbers
 * scaled by decimales_divisor, and DecimalNumber turns them back into written decimals.
 * limitsBroken() comes first: the ranges and the texts count on a choice that passed it, for
 * instance on a sorted list and on decimals within their tables. Nothing here changes the choice.
 */
#include "core/DivisionChoices.h"

#include "core/DecimalNumber.h"

#include <algorithm>

namespace cuentas {

namespace {

std::string numberText(std::int64_t value) {
    return std::to_string(value);
}

std::string figuresWord(std::int64_t figures) {
    return numberText(figures) + (figures == 1 ? " cifra" : " cifras");
}

// "a, b o c": the items with commas and the word before the last; "a; b o c" when the items
// have decimal commas of their own.
std::string joined(const std::vector<std::string> &items, const std::string &last,
                   const std::string &apart = ", ") {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " " + last + " " : apart;
        text += items[i];
    }
    return text;
}

struct LugarText {
    LugarCero lugar;
    const char *id;    // on the command line and in the settings
    const char *words; // in the sheet's title
};

// Ids and title words share one row per place, so lugarCeroId() and cerosInWords() read the same
// table. The first row is also the fallback of lugarText().
constexpr LugarText kLugares[] = {
    {LugarCero::Cualquiera, "cualquiera", "con ceros en el cociente"},
    {LugarCero::EnMedio, "en-medio", "con ceros en medio del cociente"},
    {LugarCero::AlFinal, "al-final", "con ceros al final del cociente"},
};

// The reference points into the static table, so it stays valid; a value with no row gets the
// first one.
const LugarText &lugarText(LugarCero lugar) {
    for (const LugarText &text : kLugares) {
        if (text.lugar == lugar)
            return text;
    }
    return kLugares[0];
}

// A listed divisor as it is written: 50 kept in hundredths is 0,5.
std::string listedText(std::int64_t scaled, int decimals) {
    return DecimalNumber{scaled, decimals}.trimmed().text();
}

std::string decimalsWord(int decimals) {
    return numberText(decimals) + (decimals == 1 ? " decimal" : " decimales");
}

// "hasta las décimas", ...: how far the quotient is taken.
std::string quotientWords(int decimals) {
    // Indexed by decimals - 1, so 0 must stay out: choicesTitle() calls this only above 0, and
    // decimalLimitsBroken() refuses more than 3.
    static const char *const places[] = {"d\u00E9cimas", "cent\u00E9simas", "mil\u00E9simas"};
    return std::string("hasta las ") + places[decimals - 1];
}

} // namespace

std::vector<NumberRange> DivisionChoices::divisorRanges() const {
    if (listed())
        return divisores;
    // 0,1 to 9,9 are of one figure, 10,0 to 99,9 of two; a division by 1 is no exercise.
    const std::int64_t scale = powerOfTen(decimales_divisor);
    // Only one whole figure without decimals starts at 2, which leaves out the divisor 1. Two
    // figures with one decimal start at 10 × 10 = 100, written 10,0.
    const std::int64_t smallest = cifras_divisor > 1 ? smallestOfFigures(cifras_divisor) * scale
                                  : decimales_divisor > 0 ? 1
                                                          : 2;
    // The top is one unit below the next whole figure count: for two figures and one decimal, (99
    // + 1) × 10 - 1 = 999, written 99,9.
    return {{static_cast<std::int32_t>(smallest),
             static_cast<std::int32_t>((largestOfFigures(cifras_divisor) + 1) * scale - 1)}};
}

bool DivisionChoices::allowsDivisor(std::int64_t value) const {
    // The bounds are tested before onStep(), which does not check them itself and could accept a
    // value outside the range.
    const std::vector<NumberRange> ranges = divisorRanges();
    return std::ranges::any_of(ranges, [&](const NumberRange &range) {
        if (value < range.from || value > range.to)
            return false;
        // By figures, every divisor has the decimals asked: 2,0 is no divisor of one decimal.
        return listed() ? onStep(range, value, decimales_divisor)
                        : DecimalNumber{value, decimales_divisor}.trimmed().decimales ==
                              decimales_divisor;
    });
}

bool onStep(const NumberRange &range, std::int64_t value, int decimals) {
    // The ends need their own test because one may be written with fewer decimals than the step:
    // in 0,5-2,25 the step is of two decimals, yet 0,5 belongs to it.
    if (value == range.from || value == range.to)
        return true;
    const auto written = [decimals](std::int64_t v) {
        return DecimalNumber{v, decimals}.trimmed().decimales;
    };
    // The end with more decimals sets the step. In hundredths, 50-225 takes 125 (1,25) but not 60,
    // which trims to 0,6 and has one decimal.
    return written(value) == std::max(written(range.from), written(range.to));
}

// Three dividend decimals and one in the divisor already give two in the quotient: asking 1
// returns 2, asking 3 returns 3. When the divisor has more decimals than the dividend the
// difference is negative, and the decimals asked win.
int DivisionChoices::quotientDecimals(int divisorDecimals) const {
    return std::max(decimales_cociente, decimales_dividendo - divisorDecimals);
}

// The first range is enough because limitsBroken() demands a sorted list; an empty list gives 0.
std::int32_t DivisionChoices::smallestDivisor() const {
    const std::vector<NumberRange> ranges = divisorRanges();
    return ranges.empty() ? 0 : ranges.front().from;
}

// Looks through every range, so the result does not depend on their order; 0 for an empty list.
std::int32_t DivisionChoices::largestDivisor() const {
    std::int32_t largest = 0;
    for (const NumberRange &range : divisorRanges())
        largest = std::max(largest, range.to);
    return largest;
}

// A count of 1 or less gives 1. Above 19 figures the power of ten no longer fits in 64 bits.
std::int64_t smallestOfFigures(int figures) {
    std::int64_t value = 1;
    for (int i = 1; i < figures; ++i)
        value *= 10;
    return value;
}

// One less than the next power of ten: for 3 figures, 1000 - 1 = 999.
std::int64_t largestOfFigures(int figures) {
    return smallestOfFigures(figures + 1) - 1;
}

// Counts divisions by ten, 704 → 70 → 7 being 3 figures; 0 counts as one figure.
int figuresOf(std::int64_t value) {
    int figures = 1;
    for (; value >= 10; value /= 10)
        ++figures;
    return figures;
}

// Returns the message of the first limit broken, so the order of the checks decides what the
// teacher reads.
std::string limitsBroken(const DivisionChoices &c) {
    // 0 passes here, as it marks a listed choice; the list is then checked below.
    if (c.cifras_divisor < 0 || c.cifras_divisor > kMaxDivisorFigures)
        return "El divisor tiene de 1 a 5 cifras.";
    if (c.listed()) {
        if (c.divisores.empty())
            return "Falta la lista de divisores.";
        if (c.divisores.size() > static_cast<std::size_t>(kMaxDivisorItems))
            return "La lista tiene más de 50 divisores o intervalos.";
        // Holds the end of the previous item. Each item must start past it, which refuses
        // duplicates and overlaps as well as disorder: 10-19 may be followed by 20 but not by 19.
        std::int32_t after = 0;
        for (const NumberRange &range : c.divisores) {
            if (range.from < 1 || range.to > kMaxDivisor || range.from > range.to)
                return "Los divisores van de 1 a 99999.";
            if (range.from <= after)
                return "La lista de divisores no está en orden.";
            after = range.to;
        }
    } else if (!c.divisores.empty()) {
        return "O las cifras del divisor o una lista de divisores, no las dos.";
    }
    if (c.cifras_dividendo.from < 1 || c.cifras_dividendo.to > kMaxDividendFigures ||
        c.cifras_dividendo.from > c.cifras_dividendo.to)
        return "El dividendo tiene de 1 a 9 cifras.";
    // An enum can hold a number that none of its names has, so the value is compared with each
    // valid one; lugar_cero is treated likewise.
    if (c.restos != Restos::Exactas && c.restos != Restos::ConResto &&
        c.restos != Restos::Mezcladas)
        return "Los restos son exactas, con resto o mezcladas.";
    if (c.lugar_cero != LugarCero::Cualquiera && c.lugar_cero != LugarCero::EnMedio &&
        c.lugar_cero != LugarCero::AlFinal)
        return "El cero del cociente va en cualquier sitio, en medio o al final.";
    // Without zeros the place must stay at Cualquiera, though it would not be read.
    if (!c.ceros_en_cociente && c.lugar_cero != LugarCero::Cualquiera)
        return "Sin ceros en el cociente no hay sitio para el cero.";
    if (c.lugar_cero != LugarCero::Cualquiera && c.hasDecimals())
        return "El cero en medio o al final es solo para divisiones sin decimales.";
    return decimalLimitsBroken(c);
}

std::string decimalLimitsBroken(const DivisionChoices &c) {
    if (c.decimales_dividendo < 0 || c.decimales_dividendo > kMaxDividendDecimals)
        return "El dividendo tiene de 0 a 3 decimales.";
    if (c.decimales_divisor < 0 || c.decimales_divisor > kMaxDivisorDecimals)
        return "El divisor tiene de 0 a 2 decimales.";
    if (c.decimales_cociente < 0 || c.decimales_cociente > kMaxQuotientDecimals)
        return "El cociente se saca con 0 a 3 decimales.";
    if (!c.listed() && c.decimales_divisor > 0 &&
        c.cifras_divisor + c.decimales_divisor > kMaxDecimalDivisorFigures)
        return "Con decimales, el divisor tiene como mucho 4 cifras entre enteras y decimales.";
    // Only the upper end is tested, since limitsBroken() has already refused items below 1. The
    // message writes the limits in the list's own decimals: 0,01 to 99,99 with two, 0,1 to 999,9
    // with one.
    if (c.listed() && c.decimales_divisor > 0 && c.largestDivisor() > kMaxDecimalDivisor)
        return "Con decimales, los divisores van de " +
               DecimalNumber{1, c.decimales_divisor}.text() + " a " +
               DecimalNumber{kMaxDecimalDivisor, c.decimales_divisor}.text() + ".";
    if (c.decimales_dividendo > 0 &&
        c.cifras_dividendo.to + c.decimales_dividendo > kMaxDecimalDividendFigures)
        return "Con decimales, el dividendo tiene como mucho 8 cifras entre enteras y decimales.";
    // The working needs the dividend's whole figures plus its decimals, or plus those of divisor
    // and quotient together if they are more. Four figures with 2 and 3 decimals make 4 + 5 = 9
    // and pass; five make 10 and are refused.
    if (c.cifras_dividendo.to +
            std::max(c.decimales_dividendo, c.decimales_divisor + c.decimales_cociente) >
        kMaxWorkingFigures)
        return "Con esos decimales la cuenta pasar\u00EDa de 9 cifras: pide menos cifras o menos "
               "decimales.";
    // With 3 decimals in the dividend and 1 in the divisor, own is 2, so asking 1 is refused.
    // Asking 0 passes, as it means going as far as the dividend does.
    const int own = c.decimales_dividendo - c.decimales_divisor;
    if (c.decimales_cociente > 0 && c.decimales_cociente < own)
        return "Los decimales del dividendo ya dan " + decimalsWord(own) +
               " en el cociente: saca " + numberText(own) + " o m\u00E1s.";
    return {};
}

std::string divisorListText(const std::vector<NumberRange> &list, int decimals) {
    std::string text;
    for (const NumberRange &range : list) {
        if (!text.empty())
            text += decimals > 0 ? "; " : ", ";
        text += listedText(range.from, decimals);
        // Appended apart: GCC 12 at -O3 takes "-" + a temporary for an overlapping copy.
        if (range.to != range.from)
            text.append("-").append(listedText(range.to, decimals));
    }
    return text;
}

std::string figuresText(NumberRange figures) {
    if (figures.from == figures.to)
        return numberText(figures.from);
    return numberText(figures.from) + "-" + numberText(figures.to);
}

std::string restosId(Restos restos) {
    switch (restos) {
    case Restos::Exactas:
        return "exactas";
    case Restos::ConResto:
        return "con-resto";
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case Restos::Mezcladas:
        break;
    }
    return "mezcladas";
}

std::string lugarCeroId(LugarCero lugar) {
    return lugarText(lugar).id;
}

std::string divisorsInWords(const DivisionChoices &c) {
    if (!c.listed()) {
        std::string words = "por " + figuresWord(c.cifras_divisor);
        if (c.decimales_divisor > 0)
            words += " y " + decimalsWord(c.decimales_divisor);
        return words;
    }
    // A single range changes the opening words for the whole list, even when the other items are
    // lone divisors.
    const bool anyRange = std::ranges::any_of(
        c.divisores, [](const NumberRange &range) { return range.from != range.to; });
    std::vector<std::string> items;
    const int decimals = c.decimales_divisor;
    for (const NumberRange &range : c.divisores) {
        if (range.from == range.to)
            items.push_back(listedText(range.from, decimals));
        else
            items.push_back("de " + listedText(range.from, decimals) + " a " +
                            listedText(range.to, decimals));
    }
    // "entre 2 y 9" would read as a range to some and as two divisors to others.
    const std::string words = anyRange ? "con divisor " : "entre ";
    // A long list would not fit the title's line: its first items say what it is.
    constexpr std::size_t kShown = 5;
    const std::string apart = decimals > 0 ? "; " : ", ";
    // Six items are written whole and seven are cut to five, so the ellipsis stands for at least
    // two.
    if (items.size() > kShown + 1) {
        std::string first = items.front();
        for (std::size_t i = 1; i < kShown; ++i)
            first += apart + items[i];
        return words + first + "\u2026";
    }
    return words + joined(items, "o", apart);
}

std::string dividendInWords(NumberRange figures) {
    if (figures.from == figures.to)
        return "de " + figuresWord(figures.from);
    return "de " + numberText(figures.from) + " a " + figuresWord(figures.to);
}

std::string cerosInWords(LugarCero lugar) {
    return lugarText(lugar).words;
}

// Parts that add nothing are left out: mixed remainders are not named, and the zero's place is
// read only with ceros_en_cociente. The default choice gives "Divisiones por 1 cifra · dividendo
// de 3 cifras".
std::string choicesTitle(const DivisionChoices &c) {
    const std::string dot = " \u00B7 ";
    std::string title = "Divisiones " + divisorsInWords(c);
    if (c.decimales_cociente > 0)
        title += dot + quotientWords(c.decimales_cociente);
    title += dot + "dividendo " + dividendInWords(c.cifras_dividendo);
    if (c.decimales_dividendo > 0)
        title += " y " + decimalsWord(c.decimales_dividendo);
    if (c.restos == Restos::Exactas)
        title += dot + "exactas";
    else if (c.restos == Restos::ConResto)
        title += dot + "con resto";
    if (c.ceros_en_cociente)
        title += dot + cerosInWords(c.lugar_cero);
    return title;
}

} // namespace cuentas
