#include "ReportShape.h"

namespace cuentas {

ReportShape::ReportShape(const QString &name, const QRectF &rect)
    : ReportControl(name, rect) {}

void ReportShape::print(const QPointF &bandOrigin, const QColor &bandColour, Page &page) const {
    if (m_pen == bandColour && m_brush == bandColour)
        return;
    PageItem item;
    item.kind = ItemKind::Rect;
    item.rect = rect().translated(bandOrigin);
    item.pen = m_pen;
    item.brush = m_brush;
    page.items.append(item);
}

} // namespace cuentas
