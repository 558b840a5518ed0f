/*
 * Checks typed figures against the expected ones, one number at a time, and keeps the state, the
 * wrong figure and the tries of each place. type() judges a figure, fill() writes it, and
 * advance() and startNumber() move the cursor on, filling given numbers as they pass. The
 * direction and the count of places written belong to the current number and start afresh with the
 * next. Once the last number is written m_number lies past the end, so done() has to be asked
 * before number() is used.
 */
#include "practice/FigureEntry.h"

#include <algorithm>

namespace cuentas {

FigureEntry::FigureEntry(std::vector<char> figures, std::vector<Number> numbers)
    : m_figures(std::move(figures))
    , m_numbers(std::move(numbers))
    , m_state(m_figures.size(), PlaceState::Empty)
    , m_wrongFigure(m_figures.size(), '\0')
    , m_tries(m_figures.size(), 0)
    , m_missed(m_figures.size(), false) {
    startNumber(0);
}

void FigureEntry::startNumber(int number) {
    for (m_number = number; m_number < int(m_numbers.size()); ++m_number) {
        const Number &n = m_numbers[std::size_t(m_number)];
        if (!n.given) {
            m_written = 0;
            m_direction = Direction::FromRight;
            m_bothWays = n.count > 1;
            m_firstHinted = -1;
            m_cursor = placeAt(0, m_direction);
            return;
        }
        for (int p = n.first; p < n.first + n.count; ++p)
            m_state[std::size_t(p)] = PlaceState::Given;
    }
    m_cursor = -1;
}

// For a number of 3 places starting at 4, turn 0 is place 6 from the right and place 4 from the
// left.
int FigureEntry::placeAt(int turn, Direction direction) const {
    const Number &n = number();
    return direction == Direction::FromLeft ? n.first + turn : n.first + n.count - 1 - turn;
}

FigureEntry::Direction FigureEntry::other() const {
    return m_direction == Direction::FromLeft ? Direction::FromRight : Direction::FromLeft;
}

bool FigureEntry::otherWayFits(char figure) const {
    return m_bothWays && m_figures[std::size_t(placeAt(m_written, other()))] == figure;
}

// In 1231 a typed 1 fits both ends and stands at the right one; a 2 typed next fits only from the
// left. The 1 then moves from the fourth place to the first, and the cursor goes to the second.
void FigureEntry::turn() {
    std::vector<PlaceState> written;
    std::vector<bool> missed;
    for (int k = 0; k < m_written; ++k) {
        written.push_back(m_state[std::size_t(placeAt(k, m_direction))]);
        missed.push_back(m_missed[std::size_t(placeAt(k, m_direction))]);
    }
    // A miss belongs to the figure and not to the place, so it goes along to the new cursor, while
    // the tries there start from 0.
    const bool cursorMissed = m_missed[std::size_t(m_cursor)];
    const Number &n = number();
    // The wrong tries were made at the end given up: the place starts again when reached.
    for (int p = n.first; p < n.first + n.count; ++p) {
        m_state[std::size_t(p)] = PlaceState::Empty;
        m_wrongFigure[std::size_t(p)] = '\0';
        m_tries[std::size_t(p)] = 0;
        m_missed[std::size_t(p)] = false;
    }
    m_direction = other();
    for (int k = 0; k < m_written; ++k) {
        m_state[std::size_t(placeAt(k, m_direction))] = written[std::size_t(k)];
        m_missed[std::size_t(placeAt(k, m_direction))] = missed[std::size_t(k)];
    }
    m_cursor = placeAt(m_written, m_direction);
    m_missed[std::size_t(m_cursor)] = cursorMissed;
    m_firstHinted = -1;
}

void FigureEntry::fill(int place, PlaceState state) {
    m_state[std::size_t(place)] = state;
    m_wrongFigure[std::size_t(m_cursor)] = '\0';
    ++m_written;
    advance();
}

void FigureEntry::advance() {
    if (m_written == number().count) {
        startNumber(m_number + 1);
        return;
    }
    m_cursor = placeAt(m_written, m_direction);
}

Typed FigureEntry::type(int figure) {
    if (done() || figure < 0 || figure > 9)
        return Typed::Ignored;
    const char typed = char('0' + figure);
    if (m_figures[std::size_t(m_cursor)] != typed && otherWayFits(typed))
        turn();
    const std::size_t at = std::size_t(m_cursor);
    const char right = m_figures[at];
    if (right == typed) {
        // Asked before fill(), which raises m_written and may start the next number with an
        // m_bothWays of its own.
        m_bothWays = otherWayFits(typed);
        fill(m_cursor, PlaceState::Right);
        return Typed::Right;
    }
    ++m_tries[at];
    ++m_wrong;
    m_missed[at] = true;
    if (m_tries[at] == kTriesForHint && m_firstHinted < 0)
        m_firstHinted = m_cursor;
    // The third wrong try has been counted as wrong like the others; it then writes the right
    // figure in place of the typed one.
    if (m_tries[at] >= kTriesForHelp) {
        ++m_helped;
        m_bothWays = otherWayFits(right);
        fill(m_cursor, PlaceState::Helped);
        return Typed::Helped;
    }
    m_state[at] = PlaceState::Wrong;
    m_wrongFigure[at] = typed;
    return Typed::Wrong;
}

// The tries stay counted, so taking a figure back does not put off the hint or the help.
bool FigureEntry::takeBack() {
    if (done() || m_state[std::size_t(m_cursor)] != PlaceState::Wrong)
        return false;
    m_state[std::size_t(m_cursor)] = PlaceState::Empty;
    m_wrongFigure[std::size_t(m_cursor)] = '\0';
    return true;
}

char FigureEntry::shown(int place) const {
    switch (m_state[std::size_t(place)]) {
    case PlaceState::Empty:
        return '\0';
    case PlaceState::Wrong:
        return m_wrongFigure[std::size_t(place)];
    default:
        return m_figures[std::size_t(place)];
    }
}

bool FigureEntry::hintShown() const {
    return !done() && m_tries[std::size_t(m_cursor)] >= kTriesForHint;
}

bool FigureEntry::numberHinted() const {
    return !done() && m_firstHinted >= 0 && m_firstHinted != m_cursor;
}

// Places not yet reached count too, so the total is the same from start to end.
int FigureEntry::typedPlaces() const {
    int count = 0;
    for (const Number &n : m_numbers)
        if (!n.given)
            count += n.count;
    return count;
}

// Helped places are left out by their state, and those put right after a wrong try by m_missed.
int FigureEntry::rightFirstTime() const {
    int right = 0;
    for (const Number &n : m_numbers)
        if (!n.given)
            for (int p = n.first; p < n.first + n.count; ++p)
                right += m_state[std::size_t(p)] == PlaceState::Right && !m_missed[std::size_t(p)];
    return right;
}

} // namespace cuentas
