#include "core/DivisionChoices.h"

#include <algorithm>

namespace cuentas {

namespace {

std::string numberText(std::int64_t value) {
    return std::to_string(value);
}

std::string figuresWord(std::int64_t figures) {
    return numberText(figures) + (figures == 1 ? " cifra" : " cifras");
}

// "a, b o c": the items with commas and the word before the last.
std::string joined(const std::vector<std::string> &items, const std::string &last) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " " + last + " " : ", ";
        text += items[i];
    }
    return text;
}

struct LugarText {
    LugarCero lugar;
    const char *id;    // on the command line and in the settings
    const char *words; // in the sheet's title
};

constexpr LugarText kLugares[] = {
    {LugarCero::Cualquiera, "cualquiera", "con ceros en el cociente"},
    {LugarCero::EnMedio, "en-medio", "con ceros en medio del cociente"},
    {LugarCero::AlFinal, "al-final", "con ceros al final del cociente"},
};

const LugarText &lugarText(LugarCero lugar) {
    for (const LugarText &text : kLugares) {
        if (text.lugar == lugar)
            return text;
    }
    return kLugares[0];
}

} // namespace

std::vector<NumberRange> DivisionChoices::divisorRanges() const {
    if (listed())
        return divisores;
    return {{static_cast<std::int32_t>(smallestOfFigures(cifras_divisor)),
             static_cast<std::int32_t>(largestOfFigures(cifras_divisor))}};
}

std::int32_t DivisionChoices::smallestDivisor() const {
    const std::vector<NumberRange> ranges = divisorRanges();
    return ranges.empty() ? 0 : ranges.front().from;
}

std::int32_t DivisionChoices::largestDivisor() const {
    std::int32_t largest = 0;
    for (const NumberRange &range : divisorRanges())
        largest = std::max(largest, range.to);
    return largest;
}

std::int64_t smallestOfFigures(int figures) {
    std::int64_t value = 1;
    for (int i = 1; i < figures; ++i)
        value *= 10;
    return value;
}

std::int64_t largestOfFigures(int figures) {
    return smallestOfFigures(figures + 1) - 1;
}

int figuresOf(std::int64_t value) {
    int figures = 1;
    for (; value >= 10; value /= 10)
        ++figures;
    return figures;
}

std::string limitsBroken(const DivisionChoices &c) {
    if (c.cifras_divisor < 0 || c.cifras_divisor > kMaxDivisorFigures)
        return "El divisor tiene de 1 a 5 cifras.";
    if (c.listed()) {
        if (c.divisores.empty())
            return "Falta la lista de divisores.";
        if (c.divisores.size() > static_cast<std::size_t>(kMaxDivisorItems))
            return "La lista tiene más de 50 divisores o intervalos.";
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
    if (c.restos != Restos::Exactas && c.restos != Restos::ConResto &&
        c.restos != Restos::Mezcladas)
        return "Los restos son exactas, con resto o mezcladas.";
    if (c.lugar_cero != LugarCero::Cualquiera && c.lugar_cero != LugarCero::EnMedio &&
        c.lugar_cero != LugarCero::AlFinal)
        return "El cero del cociente va en cualquier sitio, en medio o al final.";
    if (!c.ceros_en_cociente && c.lugar_cero != LugarCero::Cualquiera)
        return "Sin ceros en el cociente no hay sitio para el cero.";
    return {};
}

std::string divisorListText(const std::vector<NumberRange> &list) {
    std::string text;
    for (const NumberRange &range : list) {
        if (!text.empty())
            text += ", ";
        text += numberText(range.from);
        // Appended apart: GCC 12 at -O3 takes "-" + a temporary for an overlapping copy.
        if (range.to != range.from)
            text.append("-").append(numberText(range.to));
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
    case Restos::Mezcladas:
        break;
    }
    return "mezcladas";
}

std::string lugarCeroId(LugarCero lugar) {
    return lugarText(lugar).id;
}

std::string divisorsInWords(const DivisionChoices &c) {
    if (!c.listed())
        return "por " + figuresWord(c.cifras_divisor);
    const bool anyRange = std::ranges::any_of(
        c.divisores, [](const NumberRange &range) { return range.from != range.to; });
    std::vector<std::string> items;
    for (const NumberRange &range : c.divisores) {
        if (range.from == range.to)
            items.push_back(numberText(range.from));
        else
            items.push_back("de " + numberText(range.from) + " a " + numberText(range.to));
    }
    // "entre 2 y 9" would read as a range to some and as two divisors to others.
    const std::string words = anyRange ? "con divisor " : "entre ";
    // A long list would not fit the title's line: its first items say what it is.
    constexpr std::size_t kShown = 5;
    if (items.size() > kShown + 1) {
        std::string first = items.front();
        for (std::size_t i = 1; i < kShown; ++i)
            first += ", " + items[i];
        return words + first + "\u2026";
    }
    return words + joined(items, "o");
}

std::string dividendInWords(NumberRange figures) {
    if (figures.from == figures.to)
        return "de " + figuresWord(figures.from);
    return "de " + numberText(figures.from) + " a " + figuresWord(figures.to);
}

std::string cerosInWords(LugarCero lugar) {
    return lugarText(lugar).words;
}

std::string choicesTitle(const DivisionChoices &c) {
    const std::string dot = " \u00B7 ";
    std::string title = "Divisiones " + divisorsInWords(c) + dot + "dividendo " +
                        dividendInWords(c.cifras_dividendo);
    if (c.restos == Restos::Exactas)
        title += dot + "exactas";
    else if (c.restos == Restos::ConResto)
        title += dot + "con resto";
    if (c.ceros_en_cociente)
        title += dot + cerosInWords(c.lugar_cero);
    return title;
}

} // namespace cuentas
