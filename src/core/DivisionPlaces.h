#pragma once

#include "core/DecimalDivision.h"

#include <cstdint>
#include <vector>

namespace cuentas {

// Who writes a figure, and which step of the division it is.
enum class PlaceRole : std::uint8_t {
    Quotient,    // a quotient figure: how many times the divisor goes into the line
    Product,     // a figure of a product, con resta only
    Difference,  // a figure of what is left once the product is taken away
    BroughtDown, // a figure of the dividend brought down beside it: the program writes it
};

// One figure of the written division, where it stands: on a line of the working (its index in
// lines()) at a column of the dividend's grid, or in the quotient (line -1) at its position in
// the quotient's text, commas counted ("13,5": the 5 at 3).
struct Place {
    PlaceRole role = PlaceRole::Quotient;
    char figure = '0';
    int line = -1;
    int column = 0;
    int step = 0; // the quotient figure's turn the place belongs to

    bool operator==(const Place &) const = default;
};

// A number written in one go: one quotient figure, a product, a difference or one figure
// brought down; places [first, first + count), left to right.
struct PlaceGroup {
    PlaceRole role = PlaceRole::Quotient;
    int step = 0;
    int first = 0;
    int count = 0;

    bool operator==(const PlaceGroup &) const = default;
};

// The figures a pupil writes for a division, in the order they are written on paper, read off
// the worked division the key draws (its lines and its steps), so that a screen that asks for
// them and the key can never disagree. For each quotient figure: the figure; then, when it is
// not 0, con resta its product under the line, and the difference; then the next figure of the
// dividend comes down beside it. A 0 in the quotient has no product: the next figure comes down
// onto the same line. 2749 : 9 con resta:
//   3 | 2 7 (product) | 0 (difference) | 4 (down) | 0 | 9 (down) | 5 | 4 5 | 4
// A dividend smaller than the divisor: the quotient's 0, then the dividend again as what is left.
// The dividend and the divisor are given; no place holds them. With decimals the working is the
// rewritten division's, and what the quotient writes besides its steps' figures (its comma, the
// "0," of a dividend smaller than the divisor) is given too; a 0 taken past the dividend's own
// figures comes down as they do.
class DivisionPlaces {
public:
    DivisionPlaces(const DecimalDivision &division, DivisionStyle style);

    const DecimalDivision &division() const { return m_division; }
    // The whole-number working the steps are of: 472,5 : 35 worked as 4725 : 35.
    const LongDivision &working() const { return m_division.working(); }
    // The quotient as written, "13,5".
    const std::string &quotient() const { return m_quotient; }
    DivisionStyle style() const { return m_style; }
    // The key's lines for the division and the style.
    const std::vector<DivisionLine> &lines() const { return m_lines; }
    const std::vector<Place> &places() const { return m_places; }
    const std::vector<PlaceGroup> &groups() const { return m_groups; }

private:
    void addGroup(PlaceRole role, int step, int line, int column, const std::string &figures);
    void build();

    DecimalDivision m_division;
    DivisionStyle m_style;
    std::string m_quotient;
    std::vector<DivisionLine> m_lines;
    std::vector<Place> m_places;
    std::vector<PlaceGroup> m_groups;
};

} // namespace cuentas
