#include "practice/DivisionAttempt.h"

#include <numeric>

namespace cuentas {

DivisionAttempt::DivisionAttempt(DivisionPlaces places)
    : m_places(std::move(places))
    , m_state(m_places.places().size(), PlaceState::Empty)
    , m_wrongFigure(m_places.places().size(), '\0')
    , m_tries(m_places.places().size(), 0) {
    startGroup(0);
}

void DivisionAttempt::startGroup(int group) {
    const std::vector<PlaceGroup> &groups = m_places.groups();
    for (m_group = group; m_group < int(groups.size()); ++m_group) {
        const PlaceGroup &g = groups[std::size_t(m_group)];
        if (g.role != PlaceRole::BroughtDown) {
            m_written = 0;
            m_direction = Direction::FromRight;
            m_bothWays = g.count > 1;
            m_firstHinted = -1;
            m_cursor = placeAt(0, m_direction);
            return;
        }
        for (int p = g.first; p < g.first + g.count; ++p)
            m_state[std::size_t(p)] = PlaceState::Given;
    }
    m_cursor = -1;
}

int DivisionAttempt::placeAt(int turn, Direction direction) const {
    const PlaceGroup &g = group();
    return direction == Direction::FromLeft ? g.first + turn : g.first + g.count - 1 - turn;
}

DivisionAttempt::Direction DivisionAttempt::other() const {
    return m_direction == Direction::FromLeft ? Direction::FromRight : Direction::FromLeft;
}

bool DivisionAttempt::otherWayFits(char figure) const {
    return m_bothWays &&
           m_places.places()[std::size_t(placeAt(m_written, other()))].figure == figure;
}

void DivisionAttempt::turn() {
    std::vector<PlaceState> written;
    for (int k = 0; k < m_written; ++k)
        written.push_back(m_state[std::size_t(placeAt(k, m_direction))]);
    const PlaceGroup &g = group();
    // The wrong tries were made at the end given up: the place starts again when reached.
    for (int p = g.first; p < g.first + g.count; ++p) {
        m_state[std::size_t(p)] = PlaceState::Empty;
        m_wrongFigure[std::size_t(p)] = '\0';
        m_tries[std::size_t(p)] = 0;
    }
    m_direction = other();
    for (int k = 0; k < m_written; ++k)
        m_state[std::size_t(placeAt(k, m_direction))] = written[std::size_t(k)];
    m_cursor = placeAt(m_written, m_direction);
    m_firstHinted = -1;
}

void DivisionAttempt::fill(int place, PlaceState state) {
    m_state[std::size_t(place)] = state;
    m_wrongFigure[std::size_t(m_cursor)] = '\0';
    ++m_written;
    advance();
}

void DivisionAttempt::advance() {
    if (m_written == group().count) {
        startGroup(m_group + 1);
        return;
    }
    m_cursor = placeAt(m_written, m_direction);
}

Typed DivisionAttempt::type(int figure) {
    if (done() || figure < 0 || figure > 9)
        return Typed::Ignored;
    const char typed = char('0' + figure);
    const std::vector<Place> &places = m_places.places();
    if (places[std::size_t(m_cursor)].figure != typed && otherWayFits(typed))
        turn();
    const std::size_t at = std::size_t(m_cursor);
    const char right = places[at].figure;
    if (right == typed) {
        m_bothWays = otherWayFits(typed);
        fill(m_cursor, PlaceState::Right);
        return Typed::Right;
    }
    ++m_tries[at];
    ++m_wrongByRole[std::size_t(places[at].role)];
    if (m_tries[at] == kTriesForHint && m_firstHinted < 0)
        m_firstHinted = m_cursor;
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

bool DivisionAttempt::takeBack() {
    if (done() || m_state[std::size_t(m_cursor)] != PlaceState::Wrong)
        return false;
    m_state[std::size_t(m_cursor)] = PlaceState::Empty;
    m_wrongFigure[std::size_t(m_cursor)] = '\0';
    return true;
}

char DivisionAttempt::shown(int place) const {
    switch (m_state[std::size_t(place)]) {
    case PlaceState::Empty:
        return '\0';
    case PlaceState::Wrong:
        return m_wrongFigure[std::size_t(place)];
    default:
        return m_places.places()[std::size_t(place)].figure;
    }
}

bool DivisionAttempt::hintShown() const {
    return !done() && m_tries[std::size_t(m_cursor)] >= kTriesForHint;
}

bool DivisionAttempt::numberHinted() const {
    return !done() && m_firstHinted >= 0 && m_firstHinted != m_cursor;
}

int DivisionAttempt::wrongTries() const {
    return std::accumulate(m_wrongByRole.begin(), m_wrongByRole.end(), 0);
}

} // namespace cuentas
