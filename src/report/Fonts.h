#pragma once

#include "report/Document.h"

#include <QFont>
#include <QString>

namespace cuentas {

// The faces the sheets are laid out with, mapped onto fonts built into the program, so that the
// screen, the PDF and the tests share the same metrics on every machine:
//   "Arial", "MS Sans Serif" -> Liberation Sans (metric-compatible with Arial)
//   "Arial Tabular"          -> Liberation Sans without pair kerning, for figures that must keep
//                               to columns: its digits share one width, but "11" is kerned
//   "Trazolin"               -> the installed face Trazolin where there is one, else Andika
// Other families pass through unchanged. Everything here needs a QGuiApplication.
class Fonts {
public:
    static QString tabularFamily() { return QStringLiteral("Arial Tabular"); }
    static bool isTabular(const QString &laidOutFamily) {
        return laidOutFamily.compare(tabularFamily(), Qt::CaseInsensitive) == 0;
    }

    // Registers the built-in fonts; later calls do nothing.
    static void load();
    // The family to draw with for a family as laid out.
    static QString family(const QString &laidOutFamily);
    // The embedded font for a laid-out one, its size in points.
    static QFont font(const FontSpec &laidOut);
    // Where the first line's baseline belongs below the top of its box, in ems, for a family as
    // laid out; 0 when the drawn face's own ascent is right. Andika keeps 1.22 em above the
    // baseline for stacked accents, where Arial and the faces the layouts were made for keep
    // about 0.9 em: on its own metrics a 22 pt digit would sit 2.5 mm low, across the bracket
    // line under it. So the stand-in for Trazolin is set on Arial's ascent.
    static double layoutAscent(const QString &laidOutFamily);
};

} // namespace cuentas
