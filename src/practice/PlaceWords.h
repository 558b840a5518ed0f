#pragma once

#include "core/DivisionPlaces.h"

#include <string>

namespace cuentas {

// The words for a division's places, UTF-8: the hint a pupil gets at the second wrong try (what
// to think, not the figure: "¿Cuántas veces cabe 7 en 45?", "7 × 6 = 42", "45 − 42 = 3") and
// the name a screen reader says for a place, which names the step.
class PlaceWords {
public:
    static std::string hint(const DivisionPlaces &places, int place);
    static std::string name(const DivisionPlaces &places, int place);
    // What a step is called where the summary says which went wrong most.
    static std::string stepName(PlaceRole role);
};

} // namespace cuentas
