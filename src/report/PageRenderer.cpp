#include "report/PageRenderer.h"

#include "report/FigureRuns.h"
#include "report/Fonts.h"
#include "report/Length.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <vector>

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

// Qt's line breaking may end a line after a decimal comma ("8," and then "250(0)" on the next):
// a word joiner after every comma followed by a figure keeps each number whole. It is for the
// drawing only; the page keeps its text as it is.
QString keptWhole(const QString &text) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        out.append(text[i]);
        if (text[i] == QLatin1Char(',') && i + 1 < text.size() && text[i + 1].isDigit())
            out.append(QChar(0x2060));
    }
    return out;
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

// Rectangles without an outline, filled together per colour: a key page has a hundred rules,
// and one fill of them all costs a device far less than a hundred. Each is filled half a device
// pixel beyond its edges, as wide as an outlined one, so that a thin rule looks alike either way.
class Fills {
public:
    bool add(const QPainter &painter, const PageItem &item) {
        if (item.kind != ItemKind::Rect || item.pen.alpha() != 0)
            return false;
        const QTransform &transform = painter.worldTransform();
        const double dx = 0.5 / std::max(std::abs(transform.m11()), 1e-9);
        const double dy = 0.5 / std::max(std::abs(transform.m22()), 1e-9);
        const QRgb colour = item.brush.rgba();
        auto fill = std::ranges::find(m_fills, colour, &Fill::colour);
        if (fill == m_fills.end())
            fill = m_fills.insert(m_fills.end(), Fill{colour, {}});
        fill->rects.append(item.rect.adjusted(-dx, -dy, dx, dy));
        return true;
    }
    void draw(QPainter &painter) {
        if (m_fills.empty())
            return;
        painter.setPen(Qt::NoPen);
        for (const Fill &fill : m_fills) {
            painter.setBrush(QColor::fromRgba(fill.colour));
            painter.drawRects(fill.rects);
        }
        m_fills.clear();
    }

private:
    struct Fill {
        QRgb colour = 0;
        QList<QRectF> rects;
    };
    std::vector<Fill> m_fills;
};

void drawRect(QPainter &painter, const PageItem &item) {
    QPen pen(item.pen);
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(QColor(item.brush));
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
    if (const double ascent = Fonts::layoutAscent(item.font.family.name()); ascent > 0) {
        const double em = Length::pt(item.font.pointSize).toTenths();
        box.translate(0, ascent * em - QFontMetricsF(font, painter.device()).ascent());
    }
    int flags = horizontal(item.alignment) | Qt::AlignTop;
    if (item.wordWrap)
        flags |= Qt::TextWordWrap;
    const QString drawn = item.wordWrap ? keptWhole(text) : text;
    // A label's caption stays whole even where it is wider than its box; a memo keeps to its box.
    if (item.kind == ItemKind::Text) {
        painter.drawText(box, flags | Qt::TextDontClip, drawn);
        return;
    }
    painter.save();
    painter.setClipRect(item.rect, Qt::IntersectClip);
    painter.drawText(box, flags | Qt::TextDontClip, drawn);
    painter.restore();
}

} // namespace

void PageRenderer::drawPage(QPainter &painter, const Page &page) {
    Fonts::load();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Fills and figures wait, to be drawn together, until an item comes that they might lie
    // under or over: so everything keeps its order but among themselves, which a page the
    // program makes never overlaps.
    Fills fills;
    FigureRuns figures;
    auto drawWaiting = [&] {
        fills.draw(painter);
        figures.draw(painter);
    };
    for (const PageItem &item : page.items) {
        if (fills.add(painter, item) || figures.add(item))
            continue;
        drawWaiting();
        if (item.kind == ItemKind::Rect)
            drawRect(painter, item);
        else
            drawText(painter, item);
    }
    drawWaiting();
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
