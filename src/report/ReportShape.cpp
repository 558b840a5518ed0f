/*
 * Turns a rectangle into one page item, or into none when it would not show.
 */
#include "report/ReportShape.h"

namespace cuentas {

ReportShape::ReportShape(const QString &name, const QRectF &rect)
    : ReportControl(name, rect) {}

void ReportShape::print(const QPointF &bandOrigin, const QColor &bandColour, Page &page) const {
    const QRectF pageRect = rect().translated(bandOrigin);
    // Both colours must match the band's: a black outline round a white inside still prints on
    // white.
    if (m_pen == bandColour && m_brush == bandColour && !coversPrinted(pageRect, page))
        return;
    PageItem item;
    item.kind = ItemKind::Rect;
    item.rect = pageRect;
    item.pen = m_pen;
    item.brush = m_brush;
    page.items.append(item);
}

} // namespace cuentas
