/*
 * Turns the text typed for a set of divisions into checked DivisionChoices, and such choices back
 * into text. The number parsers return either a value or one Spanish sentence saying what is
 * wrong, and stop at the first problem, so the order of their checks decides which message is
 * given. Text goes through the same steps: en dashes become plain ones where ranges are allowed,
 * blanks are trimmed, the form is checked, and only then are digits turned into values and
 * compared with the limits. parseChoices joins the parsers and checks the decimals last, once the
 * whole set is filled in.
 */
#include "core/ChoiceParsing.h"

#include "core/DecimalNumber.h"
#include "core/UnseenText.h"

#include <algorithm>
#include <optional>

namespace cuentas {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the text it was given, so that text must outlive it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Empty text is not a number, which is what refuses a range with an end missing, as "3-" or "-5".
// No sign is accepted either, so digitsValue never gives a negative value.
bool allDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The value of a run of digits, stopping early once it is past any limit here, so that a long
// run cannot overflow.
std::int64_t digitsValue(std::string_view digits) {
    std::int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // The value returned here is not the number typed, only one larger than the limits:
        // "12345678901" stops after ten digits, at 1234567890. It serves for comparing, not for
        // showing. Leading zeros do not bring the stop nearer, so "007" is 7.
        if (value > 999999999)
            return value;
    }
    return value;
}

// An en dash, as word processors and some keyboards type it, counts as a dash.
std::string plainDashes(std::string_view text) {
    std::string out;
    const std::string_view enDash = "\u2013";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, enDash.size()) == enDash) {
            out += '-';
            // The en dash takes several bytes in UTF-8: the loop's own step covers one and this
            // skips the rest.
            i += enDash.size() - 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A number of the list: digits, or with decimals digits with one comma between them.
bool isNumber(std::string_view text, int decimals) {
    if (decimals == 0)
        return allDigits(text);
    // A number with a comma and more decimals than the list takes still passes as a number, so
    // that parseDivisorList can say it has too many decimals instead of saying it is no divisor.
    return parseDecimal(text, decimals).has_value() ||
           (!text.empty() && text.find(',') != std::string_view::npos &&
            parseDecimal(text, 18).has_value());
}

// "a", or "a-b", of numbers with blanks allowed around the dash.
std::optional<std::pair<std::string_view, std::string_view>> rangeParts(std::string_view item,
                                                                        int decimals = 0) {
    // Only the first dash splits the item: "2-5-9" leaves "5-9" as the second part, which is no
    // number, and the whole item is refused.
    const std::size_t dash = item.find('-');
    if (dash == std::string_view::npos) {
        if (!isNumber(item, decimals))
            return std::nullopt;
        // A single number is a range with equal ends, so callers need no separate case: "7" gives
        // 7 and 7. Both parts are views into the item.
        return std::pair{item, item};
    }
    const std::string_view from = trimmed(item.substr(0, dash));
    const std::string_view to = trimmed(item.substr(dash + 1));
    if (!isNumber(from, decimals) || !isNumber(to, decimals))
        return std::nullopt;
    return std::pair{from, to};
}

// A listed number in the list's units; past the limits, a value past them all.
std::int64_t listedValue(std::string_view text, int decimals) {
    if (decimals == 0)
        return digitsValue(text);
    // Units are the list's smallest decimal step: with one decimal, "2,5" is 25 and "7" is 70. The
    // size is tested before scaling, so that only a bounded number is scaled up.
    const std::optional<DecimalNumber> number = parseDecimal(text, 18);
    if (!number || number->decimales > decimals || number->scaled > 999999999)
        return 999999999;
    return number->scaledTo(decimals);
}

std::string quoted(std::string_view text) {
    return "\u00AB" + std::string(text) + "\u00BB";
}

// The numbers of an item that lists them with blanks or "y" between ("7 y 8", "3 6 9"), as they
// are written with commas; nothing when the item is anything else.
std::optional<std::string> withCommas(std::string_view item) {
    std::vector<std::string_view> numbers;
    std::size_t i = 0;
    while (i < item.size()) {
        const std::size_t end = item.find_first_of(" \t", i);
        // Two blanks together give an empty word, which is passed over.
        const std::string_view word = item.substr(i, end == std::string_view::npos ? end : end - i);
        if (allDigits(word))
            numbers.push_back(word);
        else if (word != "y" && word != "Y" && !word.empty())
            return std::nullopt;
        if (end == std::string_view::npos)
            break;
        i = end + 1;
    }
    // One number alone, as in "7 y", is no list, so there is nothing to suggest.
    if (numbers.size() < 2)
        return std::nullopt;
    std::string text(numbers.front());
    for (std::size_t k = 1; k < numbers.size(); ++k)
        text.append(", ").append(numbers[k]);
    return text;
}

} // namespace

// Splits the list at its separators, checks each item by form, then decimals, then limits, then
// direction, and returns the ranges sorted and merged. The values are in units of the given
// decimals, so whoever keeps the list must keep that number of decimals with it.
Parsed<std::vector<NumberRange>> parseDivisorList(std::string_view typed, int decimals) {
    // Said without the text, which would turn the message around.
    if (const std::optional<Unseen> unseen = unseenIn(typed))
        return {std::nullopt,
                "La lista de divisores tiene " + unseenWhat(*unseen) +
                    (decimals > 0 ? ": escribe solo n\u00FAmeros, como 0,5; 1,5; 2,5."
                                  : ": escribe solo n\u00FAmeros, como 7, 2-9 o 3, 6, 9.")};
    // The items and their parts are views into this copy, which has to stay unchanged until the
    // loop ends. A blank list is answered before the loop, where it would be taken for a stray
    // separator.
    const std::string text = plainDashes(typed);
    if (trimmed(text).empty())
        return {std::nullopt, decimals > 0
                                  ? "Escribe al menos un divisor, como 0,5 o 0,5; 1,5; 2,5."
                                  : "Escribe al menos un divisor, como 7, 2-9 o 3, 6, 9."};
    // With decimals, the comma belongs to the numbers.
    const char *const separators = decimals > 0 ? ";" : ",;";
    const std::int64_t largest = decimals > 0 ? kMaxDecimalDivisor : kMaxDivisor;
    const std::string limits =
        "de " + DecimalNumber{1, decimals}.text() + " a " + DecimalNumber{largest, decimals}.text();

    auto shown = [decimals](std::int64_t value) {
        return DecimalNumber{value, decimals}.trimmed().text();
    };

    std::vector<NumberRange> list;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of(separators, start);
        const std::string_view item = trimmed(
            std::string_view(text).substr(start, end == std::string::npos ? end : end - start));
        // A separator at the end counts too: "3, 6," leaves an empty last item and is refused like
        // "3,,6".
        if (item.empty())
            return {std::nullopt, decimals > 0 ? "Sobra un punto y coma en la lista de divisores."
                                               : "Sobra una coma en la lista de divisores."};
        const auto parts = rangeParts(item, decimals);
        if (!parts) {
            if (const std::optional<std::string> listed =
                    decimals == 0 ? withCommas(item) : std::nullopt)
                return {std::nullopt, "Separa los divisores con comas: " + *listed + "."};
            return {std::nullopt,
                    quoted(item) + (decimals > 0 ? " no es un divisor ni un intervalo como "
                                                   "0,5-2,5; los divisores se separan con ;."
                                                 : " no es un divisor ni un intervalo como "
                                                   "2-9.")};
        }
        // Has to come before listedValue, which turns a number with too many decimals into
        // 999999999: with one decimal, "2,25" would be called too large.
        for (std::string_view part : {parts->first, parts->second}) {
            const std::optional<DecimalNumber> number = parseDecimal(part, 18);
            if (decimals > 0 && number && number->decimales > decimals)
                return {std::nullopt,
                        quoted(part) + " tiene m\u00E1s de " +
                            (decimals == 1 ? std::string("1 decimal")
                                           : std::to_string(decimals) + " decimales") +
                            "."};
        }
        const std::int64_t from = listedValue(parts->first, decimals);
        const std::int64_t to = listedValue(parts->second, decimals);
        // Without decimals "0,5" reads as 0 and 5: it was a divisor with decimals.
        const auto decimal = [&]() -> std::optional<std::string> {
            // In "0,5" the item is "0" and a digit follows the comma directly, so the text from
            // the item's start to the end of those digits is quoted. In "3, 0, 5" a blank follows,
            // and the 0 gets the ordinary message.
            if (decimals > 0 || item != "0" || end == std::string::npos || end + 1 >= text.size() ||
                !std::isdigit(static_cast<unsigned char>(text[end + 1])))
                return std::nullopt;
            const std::size_t digits = text.find_first_not_of("0123456789", end + 1);
            return text.substr(start, (digits == std::string::npos ? text.size() : digits) - start);
        };
        for (std::int64_t value : {from, to}) {
            if (value == 0 && decimal())
                return {std::nullopt, quoted(trimmed(*decimal())) +
                                          " es un divisor con decimales: para él hacen falta "
                                          "los decimales del divisor."};
            if (value == 0)
                return {std::nullopt, "0 no puede ser divisor: los divisores van " + limits + "."};
            // The message takes the number as typed, since the value may be the one that stands
            // for anything past the limits.
            if (value > largest)
                return {std::nullopt, std::string(value == from ? parts->first : parts->second) +
                                          " es demasiado grande: los divisores van " + limits +
                                          "."};
        }
        if (from > to)
            return {std::nullopt, "El intervalo " + shown(from) + "-" + shown(to) +
                                      " va hacia atr\u00E1s: escr\u00EDbelo " + shown(to) + "-" +
                                      shown(from) + "."};
        // Narrowing to 32 bits is sound only after the limit checks, as digitsValue can return up
        // to 9999999999.
        list.push_back({static_cast<std::int32_t>(from), static_cast<std::int32_t>(to)});
        // Items are counted as typed, before merging, so repeated divisors count towards the
        // limit.
        if (list.size() > static_cast<std::size_t>(kMaxDivisorItems))
            return {std::nullopt, "La lista tiene m\u00E1s de 50 divisores o intervalos."};
        if (end == std::string::npos)
            break;
        start = end + 1;
    }

    // Merging compares each range with the last one kept, which works only in order of their
    // starts. "4-9, 2-5" becomes 2-9 and "7, 7" a single 7, while "2-5, 6-9" stays as two ranges
    // because they share no number.
    std::ranges::sort(list, {}, &NumberRange::from);
    std::vector<NumberRange> merged;
    for (const NumberRange &range : list) {
        if (!merged.empty() && range.from <= merged.back().to)
            merged.back().to = std::max(merged.back().to, range.to);
        else
            merged.push_back(range);
    }
    return {merged, {}};
}

// Takes one number or a range, with blanks around it or its dash: "4" gives 4 to 4.
Parsed<NumberRange> parseDividendFigures(std::string_view typed) {
    const std::string text = plainDashes(typed);
    const auto parts = rangeParts(trimmed(text));
    if (!parts)
        return {std::nullopt,
                "Las cifras del dividendo son un n\u00FAmero como 4 o un intervalo como 3-5."};
    const std::int64_t from = digitsValue(parts->first);
    const std::int64_t to = digitsValue(parts->second);
    // Both ends are held to the limits before their order is looked at, so "12-3" is told of the
    // limits and not of going backwards.
    if (from < 1 || to > kMaxDividendFigures || from > kMaxDividendFigures || to < 1)
        return {std::nullopt, "El dividendo tiene de 1 a 9 cifras."};
    if (from > to)
        return {std::nullopt, "El intervalo " + std::to_string(from) + "-" + std::to_string(to) +
                                  " va hacia atr\u00E1s: escr\u00EDbelo " + std::to_string(to) +
                                  "-" + std::to_string(from) + "."};
    return {NumberRange{static_cast<std::int32_t>(from), static_cast<std::int32_t>(to)}, {}};
}

// Takes a single number, not a range: the dash in "2-3" is no digit and gets the first message.
Parsed<int> parseDivisorFigures(std::string_view typed) {
    const std::string_view text = trimmed(typed);
    if (!allDigits(text))
        return {std::nullopt, "Las cifras del divisor son un n\u00FAmero de 1 a 5."};
    const std::int64_t figures = digitsValue(text);
    if (figures < 1 || figures > kMaxDivisorFigures)
        return {std::nullopt, "El divisor tiene de 1 a 5 cifras."};
    return {static_cast<int>(figures), {}};
}

// The text must match an identifier exactly, with no trimming. A new value of Restos is not
// recognised until it is added to this list.
std::optional<Restos> parseRestos(std::string_view text) {
    for (Restos restos : {Restos::Exactas, Restos::ConResto, Restos::Mezcladas}) {
        if (text == restosId(restos))
            return restos;
    }
    return std::nullopt;
}

std::optional<LugarCero> parseLugarCero(std::string_view text) {
    for (LugarCero lugar : {LugarCero::Cualquiera, LugarCero::EnMedio, LugarCero::AlFinal}) {
        if (text == lugarCeroId(lugar))
            return lugar;
    }
    return std::nullopt;
}

// Only the divisor text that porCifras selects is read, so a mistake left in the other one does
// not matter. Errors come in the order divisor, dividend, decimals.
Parsed<DivisionChoices> parseChoices(const TypedChoices &typed) {
    DivisionChoices choices;
    if (typed.porCifras) {
        const Parsed<int> figures = parseDivisorFigures(typed.cifrasDivisor);
        if (!figures.ok())
            return {std::nullopt, figures.error};
        choices.cifras_divisor = *figures.value;
    } else {
        Parsed<std::vector<NumberRange>> list =
            parseDivisorList(typed.divisores, typed.decimalesDivisor);
        if (!list.ok())
            return {std::nullopt, list.error};
        // Zero figures goes with a list of divisors, in place of a number of figures.
        choices.cifras_divisor = 0;
        choices.divisores = std::move(*list.value);
    }
    const Parsed<NumberRange> dividend = parseDividendFigures(typed.cifrasDividendo);
    if (!dividend.ok())
        return {std::nullopt, dividend.error};
    choices.cifras_dividendo = *dividend.value;
    choices.restos = typed.restos;
    choices.ceros_en_cociente = typed.cerosEnCociente;
    // Without zeros in the quotient the typed place is dropped and the default stays.
    if (typed.cerosEnCociente)
        choices.lugar_cero = typed.lugarCero;
    choices.decimales_dividendo = typed.decimalesDividendo;
    choices.decimales_divisor = typed.decimalesDivisor;
    choices.decimales_cociente = typed.decimalesCociente;
    // Looks at the choices as a whole, so every field has to be set by now.
    if (std::string broken = decimalLimitsBroken(choices); !broken.empty())
        return {std::nullopt, std::move(broken)};
    return {choices, {}};
}

// The way back from parseChoices. A list comes back from its stored ranges, sorted and merged, not
// as it was first typed, and is written with the decimals its values are scaled by. The divisor
// text not in use keeps its default.
TypedChoices typedChoices(const DivisionChoices &choices) {
    TypedChoices typed;
    typed.porCifras = !choices.listed();
    if (typed.porCifras)
        typed.cifrasDivisor = std::to_string(choices.cifras_divisor);
    else
        typed.divisores = divisorListText(choices.divisores, choices.decimales_divisor);
    typed.cifrasDividendo = figuresText(choices.cifras_dividendo);
    typed.restos = choices.restos;
    typed.cerosEnCociente = choices.ceros_en_cociente;
    typed.decimalesDividendo = choices.decimales_dividendo;
    typed.decimalesDivisor = choices.decimales_divisor;
    typed.decimalesCociente = choices.decimales_cociente;
    typed.lugarCero = choices.lugar_cero;
    return typed;
}

} // namespace cuentas
