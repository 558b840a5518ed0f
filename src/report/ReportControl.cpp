/*
 * Holds a control's name and box, and tests a box against the items already on a page.
 */
#include "report/ReportControl.h"

#include <algorithm>

namespace cuentas {

ReportControl::ReportControl(const QString &name, const QRectF &rect)
    : m_name(name)
    , m_rect(rect) {}

ReportControl::~ReportControl() = default;

bool ReportControl::coversPrinted(const QRectF &pageRect, const Page &page) {
    // Boxes that only share an edge do not intersect.
    return std::ranges::any_of(
        page.items, [&](const PageItem &item) { return item.rect.intersects(pageRect); });
}

} // namespace cuentas
