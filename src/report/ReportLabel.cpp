/*
 * Prints the caption as a list of one line, so that printLines treats an empty caption as an empty
 * box.
 */
#include "report/ReportLabel.h"

namespace cuentas {

ReportLabel::ReportLabel(const QString &name, const QRectF &rect)
    : ReportText(name, rect) {}

void ReportLabel::print(const QPointF &bandOrigin, const QColor &bandColour, Page &page) const {
    printLines(ItemKind::Text, {m_caption}, bandOrigin, bandColour, page);
}

} // namespace cuentas
