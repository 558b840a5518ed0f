#include "report/ReportMemo.h"

#include <QRegularExpression>

namespace cuentas {

ReportMemo::ReportMemo(const QString &name, const QRectF &rect)
    : ReportText(name, rect) {}

void ReportMemo::setText(const QString &text) {
    m_lines.clear();
    if (text.isEmpty())
        return;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    m_lines = text.split(lineBreak);
    // A final line break ends the last line; it does not open another.
    if (m_lines.last().isEmpty())
        m_lines.removeLast();
}

void ReportMemo::print(const QPointF &bandOrigin, const QColor &bandColour, Page &page) const {
    printLines(ItemKind::Memo, m_lines, bandOrigin, bandColour, page);
}

} // namespace cuentas
