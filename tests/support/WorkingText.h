#pragma once

#include "core/LongDivision.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace cuentas::testing {

// The working in one line, for pinning: "1236@3 P12@1 _2@1 036@3 ...": a plain number is a
// partial dividend (the first one the dividend), P a product, _ a rule with its width, r the
// remainder; each followed by its column.
inline QString describe(const std::vector<DivisionLine> &lines) {
    QStringList parts;
    for (const DivisionLine &line : lines) {
        const QString at = QStringLiteral("@%1").arg(line.column);
        const QString text = QString::fromStdString(line.text);
        switch (line.role) {
        case LineRole::Dividend:
        case LineRole::PartialDividend:
            parts << text + at;
            break;
        case LineRole::Product:
            parts << QLatin1Char('P') + text + at;
            break;
        case LineRole::Rule:
            parts << QLatin1Char('_') + QString::number(line.width) + at;
            break;
        case LineRole::Remainder:
            parts << QLatin1Char('r') + text + at;
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace cuentas::testing
