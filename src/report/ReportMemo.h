#pragma once

#include "report/ReportText.h"

#include <QStringList>

namespace cuentas {

// A memo: lines of text wrapped at word boundaries inside a fixed box and clipped to it; the box
// never grows. The line operations are those of a list of strings.
class ReportMemo : public ReportText {
public:
    ReportMemo(const QString &name, const QRectF &rect);

    const QStringList &lines() const { return m_lines; }
    void setLines(const QStringList &lines) { m_lines = lines; }
    void clear() { m_lines.clear(); }
    void addLine(const QString &line) { m_lines.append(line); }
    // The whole text, lines split at line breaks; the empty text leaves no line.
    void setText(const QString &text);
    QString text() const { return m_lines.join(QLatin1Char('\n')); }

    void print(const QPointF &bandOrigin, const QColor &bandColour, Page &page) const override;

private:
    QStringList m_lines;
};

} // namespace cuentas
