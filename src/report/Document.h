#pragma once

#include "core/Series.h"
#include "report/Colour.h"
#include "report/FontFamily.h"
#include "report/Length.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace cuentas {

// A generated report as plain data: pages of drawn items in page coordinates. It is what the
// preview shows, the renderer draws, and the writers (PDF, RTF, page file) store. Nothing in it
// refers back to the report that made it.
//
// Unit: tenths of a millimetre from the paper's top-left corner; A4 is 2100 × 2970.

enum class ItemKind : quint8 {
    Text, // a label: one caption in a fixed box
    Rect, // a rectangle shape: outline one device pixel wide in the pen, inside in the brush
    Memo, // lines wrapped at word boundaries inside a fixed box, clipped to it
};

enum class HAlign : quint8 { Left, Center, Right };

struct FontSpec {
    // As laid out: "Arial" or "Trazolin"; the renderer maps it to an embedded face.
    FontFamily family;
    double pointSize = 10;
    bool bold = false;

    bool operator==(const FontSpec &) const = default;
};

// The small fields first, where the rectangle's alignment would leave a gap: a class's pages
// hold millions of items.
struct PageItem {
    ItemKind kind = ItemKind::Text;
    HAlign alignment = HAlign::Left;
    bool wordWrap = true;
    bool opaque = false; // paints its background before the text
    QRectF rect;         // tenths of a millimetre
    QStringList lines;   // Text: one line, the caption; Memo: its lines; Rect: none
    FontSpec font;
    Colour background = Qt::white;
    Colour textColour = Qt::black;
    Colour pen = Qt::black;   // Rect only
    Colour brush = Qt::black; // Rect only

    QString text() const { return lines.join(QLatin1Char('\n')); }
    bool operator==(const PageItem &) const = default;
};

struct Page {
    QList<PageItem> items; // in drawing order

    bool operator==(const Page &) const = default;
};

struct Document {
    QString title; // the report title: the print job's name and the PDF's title
    QSizeF paper = kA4Size;
    QList<Page> pages;
    // The problems the pages show, when they are worksheets: what an answer key is made from.
    std::optional<Series> series;
    // Read from a page file of an earlier version, whose pages that version laid out.
    bool earlierLayout = false;

    bool operator==(const Document &) const = default;
};

} // namespace cuentas
