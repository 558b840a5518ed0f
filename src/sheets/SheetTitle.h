#pragma once

#include <QString>

namespace cuentas {

// The size a designed sheet's title is set in: 10 pt bold, and a long title of a choice with
// decimals half a point smaller at a time until it keeps inside its box (titleBox()), short of
// the author's name; 6.5 pt at least.
class SheetTitle {
public:
    static constexpr double kPointSize = 10;
    static constexpr double kMinPointSize = 6.5;

    static double pointSize(const QString &title);
    // The title's width at that size, tenths of a millimetre, a screen's rounding included.
    static double width(const QString &title, double pointSize);
};

} // namespace cuentas
