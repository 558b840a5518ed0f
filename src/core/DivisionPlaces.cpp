#include "core/DivisionPlaces.h"

#include <cctype>
#include <stdexcept>

namespace cuentas {

namespace {

int firstColumn(const DivisionLine &line) {
    return line.column - line.width + 1;
}

} // namespace

DivisionPlaces::DivisionPlaces(const LongDivision &division, DivisionStyle style)
    : m_division(division)
    , m_style(style)
    , m_lines(division.lines(style)) {
    build();
}

void DivisionPlaces::addGroup(PlaceRole role, int step, int line, int column,
                              const std::string &figures) {
    m_groups.push_back({role, step, int(m_places.size()), int(figures.size())});
    for (std::size_t i = 0; i < figures.size(); ++i)
        m_places.push_back({role, figures[i], line, column + int(i), step});
}

// Walks the key's lines beside the steps: each step's product and difference are the next lines
// down, and every figure after a difference on its line was brought down, one a turn.
void DivisionPlaces::build() {
    const std::vector<DivisionStep> &steps = m_division.steps();
    const std::string &cociente = m_division.cocienteText();
    // The quotient's figures, past anything that is not one (a comma).
    std::size_t quotientAt = 0;
    auto quotientFigure = [&](int step) {
        while (quotientAt < cociente.size() &&
               !std::isdigit(static_cast<unsigned char>(cociente[quotientAt])))
            ++quotientAt;
        if (quotientAt == cociente.size())
            throw std::logic_error("fewer quotient figures than steps");
        addGroup(PlaceRole::Quotient, step, -1, int(quotientAt),
                 std::string(1, cociente[quotientAt]));
        ++quotientAt;
    };

    std::size_t at = 1; // the line being written, past the dividend
    auto line = [&]() -> const DivisionLine & {
        if (at >= m_lines.size())
            throw std::logic_error("the working has fewer lines than its steps");
        return m_lines[at];
    };

    if (steps.front().digit == 0) {
        quotientFigure(0);
        const DivisionLine &rest = line();
        addGroup(PlaceRole::Difference, 0, int(at), firstColumn(rest), rest.text);
        return;
    }
    std::size_t written = 0; // figures of the current line written so far
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const DivisionStep &step = steps[i];
        const int s = int(i);
        quotientFigure(s);
        if (step.digit != 0) {
            if (m_style == DivisionStyle::ConResta) {
                const DivisionLine &product = line();
                addGroup(PlaceRole::Product, s, int(at), firstColumn(product), product.text);
                at += 2; // the product and its rule
            }
            const DivisionLine &rest = line();
            const std::string difference = std::to_string(step.difference);
            if (rest.text.compare(0, difference.size(), difference) != 0)
                throw std::logic_error("a line does not start with its difference");
            addGroup(PlaceRole::Difference, s, int(at), firstColumn(rest), difference);
            written = difference.size();
        }
        if (i + 1 == steps.size())
            break;
        const DivisionLine &current = line();
        if (written >= current.text.size())
            throw std::logic_error("a line has no figure to bring down");
        addGroup(PlaceRole::BroughtDown, s, int(at), firstColumn(current) + int(written),
                 std::string(1, current.text[written]));
        if (++written == current.text.size() && steps[i + 1].digit != 0) {
            // The line is whole: the next step's product goes under it.
            ++at;
            written = 0;
        }
    }
}

} // namespace cuentas
