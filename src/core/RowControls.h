#pragma once

#include <string>
#include <vector>

namespace cuentas {

enum class PenColour { Black, White };

// What the row cycle touches of a sheet's detail band: the number captions of each column, the pen
// of the bracket shapes and the lines of the solutions memo. A sheet copies it onto its band's
// controls; the cycle itself never draws.
struct RowControls {
    std::vector<std::string> dividendos; // one caption per column, left to right
    std::vector<std::string> divisores;
    PenColour bracketPen = PenColour::Black;
    std::vector<std::string> memo;

    explicit RowControls(int columns = 3)
        : dividendos(columns)
        , divisores(columns) {}
    int columns() const { return static_cast<int>(dividendos.size()); }
};

} // namespace cuentas
