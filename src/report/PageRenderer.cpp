#include "PageRenderer.h"

#include "Fonts.h"
#include "Length.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace cuentas {

namespace {

Qt::Alignment horizontal(HAlign alignment) {
    switch (alignment) {
    case HAlign::Left:
        return Qt::AlignLeft;
    case HAlign::Center:
        return Qt::AlignHCenter;
    case HAlign::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// Qt turns a point size into logical units with the device's resolution, before the painter's
// transform applies. The transform already maps tenths to the device, so the size is chosen to
// come out in tenths: a point is 254 / 72 tenths, and dpi / 72 logical units.
// Worked example, PDF at 1200 dpi: 22 pt → 22 × 254 / 1200 = 4.657 "points" → 77.6 units of the
// transform = 77.6 tenths = 7.76 mm = 22 pt on paper.
QFont deviceFont(const FontSpec &laidOut, const QPaintDevice &device) {
    QFont font = Fonts::font(laidOut);
    font.setPointSizeF(laidOut.pointSize * Length::pt(1).toTenths() * kPointsPerInch /
                       device.logicalDpiY());
    // Hinting would fit glyphs to the tiny logical size rather than to the device's pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void drawRect(QPainter &painter, const PageItem &item) {
    QPen pen(item.pen);
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(item.brush);
    painter.drawRect(item.rect);
}

void drawText(QPainter &painter, const PageItem &item) {
    if (item.opaque)
        painter.fillRect(item.rect, item.background);
    const QString text = item.text();
    if (text.isEmpty())
        return;
    const QFont font = deviceFont(item.font, *painter.device());
    painter.setFont(font);
    painter.setPen(item.textColour);
    QRectF box = item.rect;
    if (const double ascent = Fonts::layoutAscent(item.font.family); ascent > 0) {
        const double em = Length::pt(item.font.pointSize).toTenths();
        box.translate(0, ascent * em - QFontMetricsF(font, painter.device()).ascent());
    }
    int flags = horizontal(item.alignment) | Qt::AlignTop;
    if (item.wordWrap)
        flags |= Qt::TextWordWrap;
    // A label's caption stays whole even where it is wider than its box; a memo keeps to its box.
    if (item.kind == ItemKind::Text) {
        painter.drawText(box, flags | Qt::TextDontClip, text);
        return;
    }
    painter.save();
    painter.setClipRect(item.rect, Qt::IntersectClip);
    painter.drawText(box, flags | Qt::TextDontClip, text);
    painter.restore();
}

} // namespace

void PageRenderer::drawPage(QPainter &painter, const Page &page) {
    Fonts::load();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const PageItem &item : page.items) {
        switch (item.kind) {
        case ItemKind::Rect:
            drawRect(painter, item);
            break;
        case ItemKind::Text:
        case ItemKind::Memo:
            drawText(painter, item);
            break;
        }
    }
    painter.restore();
}

void PageRenderer::drawPage(QPainter &painter, const Page &page, const QSizeF &paper,
                            const QRectF &target) {
    if (paper.isEmpty() || target.isEmpty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / paper.width(), target.height() / paper.height());
    drawPage(painter, page);
    painter.restore();
}

} // namespace cuentas
