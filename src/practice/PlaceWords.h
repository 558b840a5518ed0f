#pragma once

#include "practice/DivisionAttempt.h"
#include "practice/PruebaWork.h"

#include <string>

namespace cuentas {

// The words for a division's places, UTF-8: the hint a pupil gets at the second wrong try, which
// teaches what to think as the classroom does (for a quotient figure whether the one typed is too
// big or too small and the estimate by first figures; for a product or a difference the question
// first, "¿Cuánto es 7 × 6?", and its answer only when the number needs a second hint), why the
// figure written at the third try is the one, and the name a screen reader says for a place,
// which names the step.
class PlaceWords {
public:
    // wrong: the figure just typed at the place; again: the place's number had a hint already.
    static std::string hint(const DivisionPlaces &places, int place, int wrong, bool again);
    // "Es el 3, porque 3 × 96 = 288 cabe en 344 y 4 × 96 = 384 no."
    static std::string helped(const DivisionPlaces &places, int place);
    // What the hint line says once a figure was typed at a place: nothing for a right one, a
    // "try again" for a first wrong try, then the hint, and why at the third.
    static std::string afterTyped(const DivisionAttempt &attempt, Typed typed, int place,
                                  int figure);
    static std::string name(const DivisionPlaces &places, int place);
    // The same for the prueba's places: "¿Cuánto es 7 × 6?", then "7 × 6 = 42".
    static std::string afterTyped(const PruebaWork &prueba, Typed typed, int place, int figure);
    // "Prueba, producto de 7 × 6, cifra 1 de 2".
    static std::string name(const PruebaWork &prueba, int place);
    // "72 entre 3", "47,25 entre 3,5": the division as a reader says it.
    static std::string division(const DivisionPlaces &places);
    // What a step is called where the summary says which went wrong most.
    static std::string stepName(PlaceRole role);
};

} // namespace cuentas
