#pragma once

namespace cuentas {

// How much room a worked division takes on the key, in ems of its figures, and what a key cell
// keeps free, in tenths of a millimetre: the key lays its workings out with these (WorkingGrid),
// and a designed sheet's key is given its pages from them before anything is drawn
// (designedKeyPages).
struct WorkingRoom {
    static constexpr double kLine = 0.93;
    static constexpr double kPitch = 1.10;         // a line under a line: 0.39 em between digits
    static constexpr double kPitchOverRule = 1.36; // a line under a product's rule
    static constexpr double kFootPitch = 1.5; // from the last line of the working to the prueba
    static constexpr double kRewritingPitch = 1.5; // the rewritten division's line to the dividend
    // The casita's quotient line and roof above the dividend: a quotient with a comma, which
    // hangs below its figures, takes more.
    static constexpr double kQuotientAbove = 1.3;
    static constexpr double kWholeQuotientAbove = 0.88;
    // Above the dividend, as the sheet keeps some, and inside every edge of the cell.
    static constexpr double kTopRoom = 25;
    // The casita's quotient stands in that room, its box's own top above its figures kept free.
    static constexpr double kCasitaTopRoom = 0;
    static constexpr double kEdgeRoom = 8;
    // The smallest size the key sets its figures in, in points.
    static constexpr double kMinPoints = 10;

    // The height of the tallest working of so many steps, written con resta (a product, its rule
    // and what is left each step), with the rewritten division above it or not, down to the
    // foot of its prueba; in the casita, the quotient above it too.
    static constexpr double tallest(int steps, bool rewritten, bool quotientAbove = false) {
        return (rewritten ? kRewritingPitch : 0) + (quotientAbove ? kQuotientAbove : 0) +
               steps * (kPitch + kPitchOverRule) + kFootPitch + kLine;
    }
    // The height of a cell that holds so many ems at the smallest size.
    static double cellFor(double ems) {
        return kTopRoom + kEdgeRoom + ems * kMinPoints * 254.0 / 72.0;
    }
};

} // namespace cuentas
