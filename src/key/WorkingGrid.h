#pragma once

#include "core/DecimalDivision.h"
#include "core/LongDivision.h"
#include "core/WorkingRoom.h"
#include "key/TextMetrics.h"

#include <QString>

#include <vector>

namespace cuentas {

// The grid a worked division is drawn on, in ems of its figures' font, with the bracket's left
// edge at x 0 and the dividend's top at y 0; the key's pages and the practice screen both draw
// on it. A text box runs from its top to just under the baseline: digits have no descenders,
// and their ink spans 0.21 to 0.92 em of the box. Lines left of the bracket end on the
// dividend's digit columns; the divisor and the quotient start after the bracket.
struct WorkingGrid {
    static constexpr double kDigit = TextMetrics::kDigit;
    static constexpr double kLine = WorkingRoom::kLine;
    static constexpr double kPitch = WorkingRoom::kPitch;
    // A line under a product's rule: the rule in the gap.
    static constexpr double kPitchOverRule = WorkingRoom::kPitchOverRule;
    static constexpr double kRuleTop = 1.21; // below the product's top
    static constexpr double kRule = 0.055;   // thickness of a working rule
    static constexpr double kFootPitch = WorkingRoom::kFootPitch;
    static constexpr double kBeforeBracket = 0.35; // dividend to the bracket, as on the sheet
    static constexpr double kAfterBracket = 0.15;  // bracket to the divisor and the quotient
    static constexpr double kBracket = 0.07;       // thickness of the bracket, as on the sheet
    static constexpr double kBracketTop = 0.1;     // where the vertical line starts below the top
    static constexpr double kBracketLine = 1.05;   // the horizontal line's top, under the divisor
    static constexpr double kBracketTail = 0.35;   // the horizontal line beyond the longer number
    static constexpr double kUnderBracketLine = 0.08;
    static constexpr double kQuotientTop = kBracketLine + kBracket + kUnderBracketLine;
    static constexpr double kNumbersLeft = kBracket + kAfterBracket;
    static constexpr double kRewritingPitch = WorkingRoom::kRewritingPitch;

    // The right edge of a column of the dividend's grid, whose last column is last. The
    // dividend's comma takes no column and no room of its own: it is written low in the space
    // between two figures, as a hand writes it, so every line under it keeps its figures in
    // their columns and reads as one number.
    static constexpr double columnRight(int last, int column) {
        return -kBeforeBracket - (last - column) * kDigit;
    }

    // How far the dividend's comma is written below its figures' line: it hangs under their
    // baseline, clear of the figures either side, as a hand writes it low between two.
    static constexpr double kCommaDrop = 0.12;

    // A text written on the grid, and where it stands: its right edge, or its middle; down:
    // below the line's top.
    struct Text {
        QString text;
        double at = 0;
        bool centred = false;
        double down = 0;
    };
    // The dividend as it is written on top, from the dividend's line of the working: its figures
    // on their columns, either side of its comma, which is centred on the line between two
    // columns; a dividend under 1 ("0,5") is one text, its comma before every column.
    static std::vector<Text> dividend(const DecimalDivision &division, const DivisionLine &line);
    // The top of each line's text, in the order of the lines; a rule has its product's.
    static std::vector<double> tops(const std::vector<DivisionLine> &lines);
};

} // namespace cuentas
