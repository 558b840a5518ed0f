#pragma once

#include "report/Document.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace cuentas {

// Draws the pages of a Document on any painter: the screen preview, images, the printer and PDF
// all go through here, so they show the same thing. Outlines are one device pixel wide, text is
// set in the built-in fonts at its physical size whatever the device's resolution, and memo lines
// wrap at word boundaries inside their box and are clipped to it.
class PageRenderer {
public:
    // Draws one page; the painter's transform must map tenths of a millimetre to the device.
    static void drawPage(QPainter &painter, const Page &page);
    // Scales the painter so that the paper (tenths) fills target (device coordinates), then draws.
    static void drawPage(QPainter &painter, const Page &page, const QSizeF &paper,
                         const QRectF &target);
};

} // namespace cuentas
