#pragma once

#include "core/DivisionPlaces.h"
#include "practice/FigureEntry.h"

#include <array>

namespace cuentas {

// One division worked figure by figure, as FigureEntry checks figures: each quotient figure,
// product and difference is a number, and the figures brought down are given, written as soon
// as their turn comes. It counts the wrong tries by step. It draws nothing and says nothing:
// PlaceWords has the words.
class DivisionAttempt {
public:
    explicit DivisionAttempt(DivisionPlaces places);

    const DivisionPlaces &places() const { return m_places; }
    const FigureEntry &entry() const { return m_entry; }
    // The place the next figure goes to; -1 once the division is done.
    int cursor() const { return m_entry.cursor(); }
    bool done() const { return m_entry.done(); }
    Typed type(int figure);
    // Takes back the wrong figure shown at the cursor; false when none is shown.
    bool takeBack() { return m_entry.takeBack(); }

    PlaceState state(int place) const { return m_entry.state(place); }
    // The figure a place shows, '\0' for none.
    char shown(int place) const { return m_entry.shown(place); }
    bool hintShown() const { return m_entry.hintShown(); }
    bool numberHinted() const { return m_entry.numberHinted(); }

    // Wrong tries so far, all and by step (the roles of the pupil's places).
    int wrongTries() const { return m_entry.wrongTries(); }
    int wrongTries(PlaceRole role) const { return m_wrongByRole[std::size_t(role)]; }
    int helpedPlaces() const { return m_entry.helpedPlaces(); }

    static constexpr int kTriesForHint = FigureEntry::kTriesForHint;
    static constexpr int kTriesForHelp = FigureEntry::kTriesForHelp;

private:
    DivisionPlaces m_places;
    FigureEntry m_entry;
    std::array<int, 4> m_wrongByRole{};
};

} // namespace cuentas
