#pragma once

#include "report/Document.h"

#include <QList>
#include <QPointF>
#include <QRgb>

#include <vector>

class QPainter;

namespace cuentas {

// Draws the labels of a page set in the unkerned tabular face (the figures of a key) as glyph
// runs, one for each face, size and colour, instead of laying out and shaping every label: an
// unkerned line is its characters' glyphs side by side, and each character's glyph and advance
// are looked up once and kept. A key page holds some hundreds of short numbers; drawn one by one,
// laying them out costs more than the painting itself.
//
// Only what comes out as text drawn would: a one-line label that paints no background, whose
// every character is a plain one with a glyph of its own in the face. Anything else is left to
// the text layout.
class FigureRuns {
public:
    // False, with nothing kept, when the item is not for a run.
    bool add(const PageItem &item);
    // Draws the runs in the painter's pen colours of their items, and empties them.
    void draw(QPainter &painter);

private:
    struct Run {
        double pixelSize = 0; // tenths of a millimetre, as the page's coordinates
        bool bold = false;
        QRgb colour = 0;
        QList<quint32> glyphs;
        QList<QPointF> positions; // of each glyph's origin on its baseline
    };
    std::vector<Run> m_runs;
};

} // namespace cuentas
