#pragma once

#include <cstdint>
#include <vector>

namespace cuentas {

// How a place stands: waiting, written right by the pupil, showing a wrong figure, written for
// the pupil after three wrong tries, or written by the program (a figure brought down).
enum class PlaceState : std::uint8_t { Empty, Right, Wrong, Helped, Given };

// What a typed figure did.
enum class Typed : std::uint8_t { Right, Wrong, Helped, Ignored };

// Figures typed one at a time into their places, each checked as it is typed, number after
// number in their order. A wrong figure shows until the next one is typed or it is taken back;
// the second wrong try at a place shows its hint; the third writes the figure for the pupil and
// the place counts as helped. A number of several figures may be written from the right, as it
// is worked out, or from the left: while the figures written fit both ends they stand at the
// right end, and the first one that fits only the left end moves them there, so that no right
// figure is ever taken as wrong. A given number is written as soon as its turn comes.
class FigureEntry {
public:
    // Places [first, first + count), left to right.
    struct Number {
        int first = 0;
        int count = 0;
        bool given = false;
    };

    FigureEntry(std::vector<char> figures, std::vector<Number> numbers);

    // The place the next figure goes to; -1 once every number is written.
    int cursor() const { return m_cursor; }
    bool done() const { return m_cursor < 0; }
    Typed type(int figure);
    // Takes back the wrong figure shown at the cursor; false when none is shown.
    bool takeBack();

    PlaceState state(int place) const { return m_state[std::size_t(place)]; }
    // The figure a place shows, '\0' for none.
    char shown(int place) const;
    // The figure a place takes.
    char figureAt(int place) const { return m_figures[std::size_t(place)]; }
    // Whether the cursor's place has had the wrong tries that show its hint.
    bool hintShown() const;
    // Whether an earlier place of the cursor's number has had its hint already, so that the
    // next hint may say more.
    bool numberHinted() const;

    int wrongTries() const { return m_wrong; }
    int helpedPlaces() const { return m_helped; }
    // Places written by the pupil, right at once or not, and those right at the first try.
    int typedPlaces() const;
    int rightFirstTime() const;

    static constexpr int kTriesForHint = 2;
    static constexpr int kTriesForHelp = 3;

private:
    enum class Direction : std::uint8_t { FromRight, FromLeft };

    const Number &number() const { return m_numbers[std::size_t(m_number)]; }
    // The place of the number's figure written in the given turn, going the given way.
    int placeAt(int turn, Direction direction) const;
    Direction other() const;
    // Whether the other way's place for the next figure holds this figure.
    bool otherWayFits(char figure) const;
    // Writing the other way: the figures written move to the other end.
    void turn();
    void fill(int place, PlaceState state);
    // From the place just written to the next one to write, writing the given numbers.
    void advance();
    void startNumber(int number);

    std::vector<char> m_figures;
    std::vector<Number> m_numbers;
    std::vector<PlaceState> m_state;
    std::vector<char> m_wrongFigure;
    std::vector<int> m_tries;
    std::vector<bool> m_missed; // a wrong try at the place, wherever its figure ended
    int m_wrong = 0;
    int m_helped = 0;
    int m_number = 0;
    int m_written = 0; // places of the number written
    Direction m_direction = Direction::FromRight;
    bool m_bothWays = false; // the figures written so far fit the other end as well
    int m_firstHinted = -1;  // the number's first place to show its hint
    int m_cursor = -1;
};

} // namespace cuentas
