#include "core/DivisionPlaces.h"

#include <cctype>
#include <stdexcept>

namespace cuentas {

namespace {

int firstColumn(const DivisionLine &line) {
    return line.column - line.width + 1;
}

} // namespace

DivisionPlaces::DivisionPlaces(const DecimalDivision &division, DivisionStyle style)
    : m_division(division)
    , m_style(style)
    , m_quotient(division.cociente().text())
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
    const std::vector<DivisionStep> &steps = working().steps();
    // The steps' figures are the quotient's last ones: "0,875" has 8, 7 and 5 from three steps.
    std::vector<int> figures;
    for (std::size_t i = 0; i < m_quotient.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(m_quotient[i])))
            figures.push_back(int(i));
    if (figures.size() < steps.size())
        throw std::logic_error("fewer quotient figures than steps");
    const std::size_t skipped = figures.size() - steps.size();
    auto quotientFigure = [&](int step) {
        const int at = figures[skipped + std::size_t(step)];
        if (m_quotient[std::size_t(at)] != char('0' + steps[std::size_t(step)].digit))
            throw std::logic_error("a quotient figure is not its step's");
        addGroup(PlaceRole::Quotient, step, -1, at, std::string(1, m_quotient[std::size_t(at)]));
    };

    std::size_t at = 1; // the line being written, past the dividend
    auto line = [&]() -> const DivisionLine & {
        if (at >= m_lines.size())
            throw std::logic_error("the working has fewer lines than its steps");
        return m_lines[at];
    };

    // A dividend smaller than its divisor: its first partial dividend, zeros and all, is the
    // next line, which the program writes ("7", then "70").
    if (working().firstPartialDigits() > m_division.writtenColumns()) {
        const DivisionLine &taken = line();
        addGroup(PlaceRole::BroughtDown, 0, int(at), firstColumn(taken), taken.text);
        ++at;
    }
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
