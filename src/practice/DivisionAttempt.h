#pragma once

#include "core/DivisionPlaces.h"

#include <array>
#include <vector>

namespace cuentas {

// How a place stands: waiting, written right by the pupil, showing a wrong figure, written for
// the pupil after three wrong tries, or written by the program (a figure brought down).
enum class PlaceState : std::uint8_t { Empty, Right, Wrong, Helped, Given };

// What a typed figure did.
enum class Typed : std::uint8_t { Right, Wrong, Helped, Ignored };

// One division worked figure by figure: the place the next figure goes to, each figure checked
// as it is typed, the tries, the help. A wrong figure shows until the next one is typed or it is
// taken back; the second wrong try at a place shows its hint; the third writes the figure for
// the pupil and the place counts as helped. A product or a difference may be written from the
// right, as it is worked out, or from the left: while the figures written fit both ends they
// stand at the right end, and the first one that fits only the left end moves them there, so
// that no right figure is ever taken as wrong. The figures brought down are written as soon as
// their turn comes. It draws nothing and says nothing: PlaceWords has the words.
class DivisionAttempt {
public:
    explicit DivisionAttempt(DivisionPlaces places);

    const DivisionPlaces &places() const { return m_places; }
    // The place the next figure goes to; -1 once the division is done.
    int cursor() const { return m_cursor; }
    bool done() const { return m_cursor < 0; }
    Typed type(int figure);
    // Takes back the wrong figure shown at the cursor; false when none is shown.
    bool takeBack();

    PlaceState state(int place) const { return m_state[std::size_t(place)]; }
    // The figure a place shows, '\0' for none.
    char shown(int place) const;
    // Whether the cursor's place has had the wrong tries that show its hint.
    bool hintShown() const;
    // Whether an earlier place of the cursor's number has had its hint already, so that the
    // next hint may say more.
    bool numberHinted() const;

    // Wrong tries so far, all and by step (the roles of the pupil's places).
    int wrongTries() const;
    int wrongTries(PlaceRole role) const { return m_wrongByRole[std::size_t(role)]; }
    int helpedPlaces() const { return m_helped; }

    static constexpr int kTriesForHint = 2;
    static constexpr int kTriesForHelp = 3;

private:
    enum class Direction : std::uint8_t { FromRight, FromLeft };

    const PlaceGroup &group() const { return m_places.groups()[std::size_t(m_group)]; }
    // The place of the group's figure written in the given turn, going the given way.
    int placeAt(int turn, Direction direction) const;
    Direction other() const;
    // Whether the other way's place for the next figure holds this figure.
    bool otherWayFits(char figure) const;
    // Writing the other way: the figures written move to the other end.
    void turn();
    void fill(int place, PlaceState state);
    // From the place just written to the next one to write, writing the figures brought down.
    void advance();
    void startGroup(int group);

    DivisionPlaces m_places;
    std::vector<PlaceState> m_state;
    std::vector<char> m_wrongFigure;
    std::vector<int> m_tries;
    std::array<int, 4> m_wrongByRole{};
    int m_helped = 0;
    int m_group = 0;
    int m_written = 0; // places of the group written
    Direction m_direction = Direction::FromRight;
    bool m_bothWays = false; // the figures written so far fit the other end as well
    int m_firstHinted = -1;  // the group's first place to show its hint
    int m_cursor = -1;
};

} // namespace cuentas
