#pragma once

#include "report/ReportText.h"

namespace cuentas {

// A label: one caption in a fixed box. It never grows to fit its caption.
class ReportLabel : public ReportText {
public:
    ReportLabel(const QString &name, const QRectF &rect);

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

    void print(const QPointF &bandOrigin, const QColor &bandColour, Page &page) const override;

private:
    QString m_caption;
};

} // namespace cuentas
