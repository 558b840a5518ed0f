/*
 * Builds the Spanish words a pupil reads or hears about one place of a division or of its prueba.
 * A place's index leads to its Place, whose step leads to the DivisionStep with the numbers, and
 * the role then picks the sentence. The two afterTyped() methods use the Typed result and the
 * state of the attempt to choose between silence, a plain retry, a hint and an explanation. No
 * text is stored: each is built anew from the arguments.
 */
#include "practice/PlaceWords.h"

#include <algorithm>
#include <cstdint>

namespace cuentas {

namespace {

using std::to_string;

const std::string kTimes = " \u00D7 ";
const std::string kMinus = " \u2212 ";

// "cifra 2 de 3", counted from the left, for numbers of more than one figure.
std::string whichFigure(const DivisionPlaces &places, int place) {
    // With a group whose first is 4 and count 3, place 5 gives ", cifra 2 de 3". A group of one,
    // or a place outside the groups, adds nothing.
    for (const PlaceGroup &group : places.groups()) {
        if (place >= group.first && place < group.first + group.count) {
            if (group.count == 1)
                return {};
            return ", cifra " + to_string(place - group.first + 1) + " de " +
                   to_string(group.count);
        }
    }
    return {};
}

// "8 × 73 = 584"
std::string timesText(std::int64_t figure, std::int64_t divisor) {
    return to_string(figure) + kTimes + to_string(divisor) + " = " + to_string(figure * divisor);
}

int figureCount(std::int64_t n) {
    int count = 1;
    for (; n >= 10; n /= 10)
        ++count;
    return count;
}

// Whether the figure typed is too big or too small, and then the estimate by first figures:
// the partial dividend without as many last figures as the divisor has after its first, by the
// divisor's first figure (573 : 73, "57 entre 7 sale 8"), and its check when it is too big.
std::string quotientHint(const DivisionPlaces &places, const DivisionStep &step, int wrong) {
    const std::int64_t divisor = places.working().divisor();
    const std::int64_t partial = step.partialDividend;
    if (step.digit == 0) {
        // Compares addresses, not values, so step must be the element inside steps() itself; a
        // copy would never count as the last one.
        const bool last = &step == &places.working().steps().back();
        return last ? "No cabe: escribe un 0." : "No cabe: escribe un 0 y baja la cifra siguiente.";
    }
    std::string hint;
    const std::int64_t product = std::int64_t(wrong) * divisor;
    // step.digit is the largest figure that fits, so a bigger one overshoots and a smaller one
    // leaves at least one more divisor: for 573 : 73, 9 gives 657 and 5 leaves 208.
    if (wrong > step.digit)
        hint =
            "Es mucho: " + timesText(wrong, divisor) + ", que pasa de " + to_string(partial) + ".";
    else
        hint = "Es poco: " + timesText(wrong, divisor) + " y quedan " +
               to_string(partial - product) + ", donde el " + to_string(divisor) +
               " cabe otra vez.";
    const int after = figureCount(divisor) - 1;
    if (after == 0)
        return hint;
    std::int64_t power = 1;
    for (int i = 0; i < after; ++i)
        power *= 10;
    // Both numbers lose the same count of last figures: 573 and 73 become 57 and 7. With a
    // positive divisor, first is 1 to 9, so the division below never meets a zero.
    const std::int64_t top = partial / power;
    const std::int64_t first = divisor / power;
    // The cap matters for small first figures: 180 : 19 becomes 18 : 1, which would suggest 18 for
    // a single figure. Dropping the divisor's tail can only raise the estimate, so it is never
    // below step.digit.
    const std::int64_t estimate = std::min<std::int64_t>(9, top / first);
    if (estimate == step.digit)
        return hint + " Piensa: " + to_string(top) + " entre " + to_string(first) + ".";
    // The pupil already followed the estimate, as with 8 for 573 : 73, where 7 is the figure;
    // repeating it would be no help.
    if (estimate == wrong)
        return hint + " Prueba con uno menos.";
    // Here the estimate is above step.digit, so its product exceeds the partial dividend: typing 9
    // for 573 : 73 gets "57 entre 7 sale 8", then 8 × 73 = 584.
    return hint + " Piensa: " + to_string(top) + " entre " + to_string(first) + " sale " +
           to_string(estimate) + "; prueba: " + timesText(estimate, divisor) + ", que pasa de " +
           to_string(partial) + ".";
}

} // namespace

// Reads the problem's own numbers, decimals included, and not the integer divisor of the working
// that the other texts use.
std::string PlaceWords::division(const DivisionPlaces &places) {
    const Problem &problem = places.division().problem();
    return problem.dividendNumber().text() + " entre " + problem.divisorNumber().text();
}

// place must be a valid index into places(), as no bound is checked here. A quotient place ignores
// again, since its hint depends on the figure typed; a product or a difference asks first and
// answers the second time.
std::string PlaceWords::hint(const DivisionPlaces &places, int place, int wrong, bool again) {
    const Place &p = places.places()[std::size_t(place)];
    const DivisionStep &step = places.working().steps()[std::size_t(p.step)];
    const std::string d = to_string(places.working().divisor());
    const std::string partial = to_string(step.partialDividend);
    switch (p.role) {
    case PlaceRole::Quotient:
        return quotientHint(places, step, wrong);
    case PlaceRole::Product:
        if (again)
            return d + kTimes + to_string(step.digit) + " = " + to_string(step.product);
        return "\u00BFCu\u00E1nto es " + d + kTimes + to_string(step.digit) + "?";
    case PlaceRole::Difference:
        // In this style the difference covers multiplying and subtracting together, so the words
        // do both: 73 × 7 = 511 y 573 − 511 = 62.
        if (places.style() == DivisionStyle::SinResta) {
            if (again)
                return d + kTimes + to_string(step.digit) + " = " + to_string(step.product) +
                       " y " + partial + kMinus + to_string(step.product) + " = " +
                       to_string(step.difference);
            return "\u00BFCu\u00E1nto queda de " + partial + " quitando " + d + kTimes +
                   to_string(step.digit) + "?";
        }
        if (again)
            return partial + kMinus + to_string(step.product) + " = " + to_string(step.difference);
        return "\u00BFCu\u00E1nto es " + partial + kMinus + to_string(step.product) + "?";
    case PlaceRole::BroughtDown:
        break;
    }
    return "Baja la cifra siguiente: " + std::string(1, p.figure);
}

std::string PlaceWords::helped(const DivisionPlaces &places, int place) {
    const Place &p = places.places()[std::size_t(place)];
    const DivisionStep &step = places.working().steps()[std::size_t(p.step)];
    const std::int64_t divisor = places.working().divisor();
    // p.figure is a character, so it becomes a string of length one; to_string() would print its
    // code.
    const std::string start = "Es el " + std::string(1, p.figure) + ", porque ";
    switch (p.role) {
    case PlaceRole::Quotient: {
        const std::string partial = to_string(step.partialDividend);
        if (step.digit == 0)
            return start + to_string(divisor) + " no cabe en " + partial + ".";
        std::string why = start + timesText(step.digit, divisor) + " cabe en " + partial;
        // The next figure up shows that no larger one fits; after 9 there is none to compare with.
        if (step.digit < 9)
            why += " y " + timesText(step.digit + 1, divisor) + " no";
        return why + ".";
    }
    case PlaceRole::Product:
        return start + to_string(divisor) + kTimes + to_string(step.digit) + " = " +
               to_string(step.product) + ".";
    case PlaceRole::Difference:
        return start + to_string(step.partialDividend) + kMinus + to_string(step.product) + " = " +
               to_string(step.difference) + ".";
    case PlaceRole::BroughtDown:
        break;
    }
    return "Baja la cifra siguiente: " + std::string(1, p.figure);
}

// place is where the figure was typed, which the caller must read before typing, as the cursor may
// move on. A wrong figure that brought no hint gets a plain retry.
std::string PlaceWords::afterTyped(const DivisionAttempt &attempt, Typed typed, int place,
                                   int figure) {
    switch (typed) {
    case Typed::Helped:
        return helped(attempt.places(), place);
    case Typed::Wrong:
        if (attempt.hintShown())
            return hint(attempt.places(), place, figure, attempt.numberHinted());
        return "Esa no es: prueba otra vez.";
    case Typed::Right:
    case Typed::Ignored:
        break;
    }
    return {};
}

std::string PlaceWords::name(const DivisionPlaces &places, int place) {
    const Place &p = places.places()[std::size_t(place)];
    const DivisionStep &step = places.working().steps()[std::size_t(p.step)];
    const std::string divisor = to_string(places.working().divisor());
    switch (p.role) {
    case PlaceRole::Quotient:
        // p.step counts from 0, the words from 1.
        return "Cifra " + to_string(p.step + 1) +
               " del cociente: " + to_string(step.partialDividend) + " entre " + divisor;
    case PlaceRole::Product:
        return "Producto de " + divisor + " por " + to_string(step.digit) +
               whichFigure(places, place);
    case PlaceRole::Difference:
        if (places.style() == DivisionStyle::SinResta)
            return "Lo que queda de " + to_string(step.partialDividend) + " entre " + divisor +
                   whichFigure(places, place);
        return "Resta de " + to_string(step.partialDividend) + " menos " + to_string(step.product) +
               whichFigure(places, place);
    case PlaceRole::BroughtDown:
        break;
    }
    return "Cifra bajada: " + std::string(1, p.figure);
}

std::string PlaceWords::afterTyped(const PruebaWork &prueba, Typed typed, int place, int figure) {
    static_cast<void>(figure);
    // Places run on from the product to the sum: with productPlaces() 2, places 0 and 1 are the
    // product's and those from 2 on the sum's.
    const bool product = place < prueba.productPlaces();
    const std::string &of = product ? prueba.productOf() : prueba.sumOf();
    const std::string worked = of + " = " + (product ? prueba.product() : prueba.sum());
    switch (typed) {
    case Typed::Helped:
        return "Es el " + std::string(1, prueba.entry().shown(place)) + ", porque " + worked + ".";
    case Typed::Wrong:
        if (!prueba.entry().hintShown())
            return "Esa no es: prueba otra vez.";
        return prueba.entry().numberHinted() ? worked : "\u00BFCu\u00E1nto es " + of + "?";
    case Typed::Right:
    case Typed::Ignored:
        break;
    }
    return {};
}

std::string PlaceWords::name(const PruebaWork &prueba, int place) {
    const bool product = place < prueba.productPlaces();
    const int first = product ? 0 : prueba.productPlaces();
    // With 2 product places among 4 typed ones, place 3 is figure 2 of 2 of the sum.
    const int count =
        product ? prueba.productPlaces() : prueba.entry().typedPlaces() - prueba.productPlaces();
    std::string name =
        product ? "Prueba, producto de " + prueba.productOf() : "Prueba, suma de " + prueba.sumOf();
    if (count > 1)
        name += ", cifra " + to_string(place - first + 1) + " de " + to_string(count);
    return name;
}

std::string PlaceWords::stepName(PlaceRole role) {
    switch (role) {
    case PlaceRole::Quotient:
        return "la cifra del cociente";
    case PlaceRole::Product:
        return "el producto";
    case PlaceRole::Difference:
        return "la resta";
    case PlaceRole::BroughtDown:
        break;
    }
    return "bajar la cifra";
}

} // namespace cuentas
