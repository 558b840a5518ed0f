#pragma once

#include "report/Document.h"
#include "report/Length.h"
#include "report/ReportControl.h"

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

namespace cuentas {

class ReportLabel;
class ReportMemo;
class ReportShape;

// A band of a report: a strip of fixed height across the printable width that owns the controls
// laid out on it. It never stretches and is never split across pages. The band is white and
// opaque on white paper, so it adds no item of its own.
class ReportBand {
public:
    ReportBand();
    ~ReportBand();
    ReportBand(const ReportBand &) = delete;
    ReportBand &operator=(const ReportBand &) = delete;

    Length height() const { return m_height; }
    void setHeight(Length height) { m_height = height; }
    Length width() const { return m_width; }
    void setWidth(Length width) { m_width = width; }

    // The band keeps the control; the pointer stays valid as long as the band.
    ReportLabel *addLabel(const QString &name, const QRectF &rect);
    ReportShape *addShape(const QString &name, const QRectF &rect);
    ReportMemo *addMemo(const QString &name, const QRectF &rect);

    const std::vector<std::unique_ptr<ReportControl>> &controls() const { return m_controls; }
    ReportControl *findControl(const QString &name) const;

    // Appends the items of every control, in the order they were added, with the band's top-left
    // corner at origin (page coordinates).
    void print(const QPointF &origin, Page &page) const;

private:
    template <typename Control> Control *add(const QString &name, const QRectF &rect);

    Length m_height = Length::mm(10);
    Length m_width = Length::mm(190);
    QColor m_colour = Qt::white;
    std::vector<std::unique_ptr<ReportControl>> m_controls;
};

} // namespace cuentas
