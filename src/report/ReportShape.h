#pragma once

#include "report/ReportControl.h"

namespace cuentas {

// A rectangle shape: its outline one device pixel wide in the pen colour, its inside in the brush
// colour.
class ReportShape : public ReportControl {
public:
    ReportShape(const QString &name, const QRectF &rect);

    const QColor &pen() const { return m_pen; }
    void setPen(const QColor &colour) { m_pen = colour; }
    const QColor &brush() const { return m_brush; }
    void setBrush(const QColor &colour) { m_brush = colour; }

    void print(const QPointF &bandOrigin, const QColor &bandColour, Page &page) const override;

private:
    QColor m_pen = Qt::black;
    QColor m_brush = Qt::black;
};

} // namespace cuentas
