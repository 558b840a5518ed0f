/*
 * Places the figures of a worked division on a grid measured in ems from the bracket. One part
 * turns the dividend into texts with right edges left of the bracket, split where its comma falls.
 * The other walks the working from top to bottom and gives one top for each line.
 */
#include "key/WorkingGrid.h"

namespace cuentas {

std::vector<WorkingGrid::Text> WorkingGrid::dividend(const DecimalDivision &division,
                                                     const DivisionLine &line) {
    const int last = static_cast<int>(division.working().dividendoText().size()) - 1;
    const int commaAfter = division.commaAfterColumn();
    const QString digits = QString::fromStdString(line.text);
    const double right = columnRight(last, line.column);
    if (commaAfter >= 0) {
        const double wholeRight = columnRight(last, commaAfter);
        // commaAfter counts from 0: with 4725 and commaAfter 1, "47" ends on column 1 and "25" on
        // the line's own column. The text must hold at least that many figures.
        const qsizetype whole = commaAfter + 1;
        return {{digits.first(whole), wholeRight},
                {digits.sliced(whole), right},
                {QStringLiteral(","), wholeRight, true, kCommaDrop}};
    }
    if (division.problem().hasDecimals())
        return {{QString::fromStdString(division.dividendText()), right}};
    return {{digits, right}};
}

std::vector<double> WorkingGrid::tops(const std::vector<DivisionLine> &lines) {
    std::vector<double> out;
    out.reserve(lines.size());
    double top = 0;
    bool underRule = false;
    for (const DivisionLine &line : lines) {
        switch (line.role) {
        case LineRole::Dividend:
            break;
        case LineRole::Rule:
            underRule = true;
            break;
        case LineRole::Product:
        case LineRole::PartialDividend:
        case LineRole::Remainder:
            // A rule adds no height itself; it only widens the next step, once.
            top += underRule ? kPitchOverRule : kPitch;
            underRule = false;
            break;
        }
        out.push_back(top);
    }
    return out;
}

} // namespace cuentas
