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
            m_direction = g.count > 1 ? Direction::Undecided : Direction::FromRight;
            m_cursor = g.first + g.count - 1;
            return;
        }
        for (int p = g.first; p < g.first + g.count; ++p)
            m_state[std::size_t(p)] = PlaceState::Given;
    }
    m_cursor = -1;
}

void DivisionAttempt::fill(int place, PlaceState state) {
    m_state[std::size_t(place)] = state;
    m_wrongFigure[std::size_t(m_cursor)] = '\0';
    ++m_written;
    advance();
}

void DivisionAttempt::advance() {
    const PlaceGroup &g = m_places.groups()[std::size_t(m_group)];
    if (m_written == g.count) {
        startGroup(m_group + 1);
        return;
    }
    m_cursor = m_direction == Direction::FromLeft ? g.first + m_written
                                                  : g.first + g.count - 1 - m_written;
}

Typed DivisionAttempt::type(int figure) {
    if (done() || figure < 0 || figure > 9)
        return Typed::Ignored;
    const char typed = char('0' + figure);
    const std::vector<Place> &places = m_places.places();
    const PlaceGroup &g = m_places.groups()[std::size_t(m_group)];
    if (m_direction == Direction::Undecided) {
        if (places[std::size_t(m_cursor)].figure == typed) {
            m_direction = Direction::FromRight;
        } else if (places[std::size_t(g.first)].figure == typed) {
            // The wrong tries were made at the other end: it starts again when reached.
            m_direction = Direction::FromLeft;
            m_state[std::size_t(m_cursor)] = PlaceState::Empty;
            m_wrongFigure[std::size_t(m_cursor)] = '\0';
            m_tries[std::size_t(m_cursor)] = 0;
            m_cursor = g.first;
        }
    }
    const std::size_t at = std::size_t(m_cursor);
    if (places[at].figure == typed) {
        fill(m_cursor, PlaceState::Right);
        return Typed::Right;
    }
    ++m_tries[at];
    ++m_wrongByRole[std::size_t(places[at].role)];
    if (m_tries[at] >= kTriesForHelp) {
        ++m_helped;
        if (m_direction == Direction::Undecided)
            m_direction = Direction::FromRight;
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

int DivisionAttempt::wrongTries() const {
    return std::accumulate(m_wrongByRole.begin(), m_wrongByRole.end(), 0);
}

} // namespace cuentas
