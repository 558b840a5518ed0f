#include "report/ReportMemo.h"

#include "report/PerThread.h"

#include <QRegularExpression>

namespace cuentas {

namespace {

// A pattern compiles when first matched: each thread that makes sheets has its own.
struct LineBreak {
    QRegularExpression pattern{QStringLiteral("\r\n|\r|\n")};
};

} // namespace

ReportMemo::ReportMemo(const QString &name, const QRectF &rect)
    : ReportText(name, rect) {}

void ReportMemo::setText(const QString &text) {
    m_lines.clear();
    if (text.isEmpty())
        return;
    m_lines = text.split(perThread<LineBreak>().pattern);
    // A final line break ends the last line; it does not open another.
    if (m_lines.last().isEmpty())
        m_lines.removeLast();
}

void ReportMemo::print(const QPointF &bandOrigin, const QColor &bandColour, Page &page) const {
    printLines(ItemKind::Memo, m_lines, bandOrigin, bandColour, page);
}

} // namespace cuentas
