#include "practice/PlaceWords.h"

namespace cuentas {

namespace {

using std::to_string;

const std::string kTimes = " \u00D7 ";
const std::string kMinus = " \u2212 ";

// "cifra 2 de 3", counted from the left, for numbers of more than one figure.
std::string whichFigure(const DivisionPlaces &places, int place) {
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

} // namespace

std::string PlaceWords::hint(const DivisionPlaces &places, int place) {
    const Place &p = places.places()[std::size_t(place)];
    const DivisionStep &step = places.working().steps()[std::size_t(p.step)];
    const std::string divisor = to_string(places.working().divisor());
    switch (p.role) {
    case PlaceRole::Quotient:
        return "\u00BFCu\u00E1ntas veces cabe " + divisor + " en " +
               to_string(step.partialDividend) + "?";
    case PlaceRole::Product:
        return divisor + kTimes + to_string(step.digit) + " = " + to_string(step.product);
    case PlaceRole::Difference:
        return to_string(step.partialDividend) + kMinus + to_string(step.product) + " = " +
               to_string(step.difference);
    case PlaceRole::BroughtDown:
        break;
    }
    return "Baja la cifra siguiente: " + std::string(1, p.figure);
}

std::string PlaceWords::name(const DivisionPlaces &places, int place) {
    const Place &p = places.places()[std::size_t(place)];
    const DivisionStep &step = places.working().steps()[std::size_t(p.step)];
    const std::string divisor = to_string(places.working().divisor());
    switch (p.role) {
    case PlaceRole::Quotient:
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
