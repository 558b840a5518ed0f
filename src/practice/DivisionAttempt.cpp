/*
 * Builds a FigureEntry out of a division's places and passes typed figures to it, counting the
 * wrong tries under the role of the place where each was made.
 */
#include "practice/DivisionAttempt.h"

namespace cuentas {

namespace {

FigureEntry entryOf(const DivisionPlaces &places) {
    std::vector<char> figures;
    for (const Place &place : places.places())
        figures.push_back(place.figure);
    std::vector<FigureEntry::Number> numbers;
    for (const PlaceGroup &group : places.groups())
        numbers.push_back({group.first, group.count, group.role == PlaceRole::BroughtDown});
    return FigureEntry(std::move(figures), std::move(numbers));
}

} // namespace

// m_entry is built from m_places, as places has been moved from by then; this needs m_places
// declared first.
DivisionAttempt::DivisionAttempt(DivisionPlaces places)
    : m_places(std::move(places))
    , m_entry(entryOf(m_places)) {}

Typed DivisionAttempt::type(int figure) {
    // Read before type(), which moves the cursor on when a third wrong try is helped.
    const int place = m_entry.cursor();
    const Typed typed = m_entry.type(figure);
    // A wrong try is counted where it was made, before any turn of the number.
    if (typed == Typed::Wrong || typed == Typed::Helped)
        ++m_wrongByRole[std::size_t(m_places.places()[std::size_t(place)].role)];
    return typed;
}

} // namespace cuentas
