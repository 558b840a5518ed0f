#include "key/WorkingGrid.h"

namespace cuentas {

double WorkingGrid::commaRoom(int commaAfter) {
    return commaAfter >= 0 ? TextMetrics::advance(FontSpec{TextMetrics::figuresFamily(), 1, false},
                                                  QStringLiteral(","))
                           : 0;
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
            top += underRule ? kPitchOverRule : kPitch;
            underRule = false;
            break;
        }
        out.push_back(top);
    }
    return out;
}

} // namespace cuentas
