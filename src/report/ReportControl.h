#pragma once

#include "report/Document.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace cuentas {

// Something laid out on a band at a fixed box: a label, a shape or a memo. It holds what it is to
// print and turns it into page items when its band prints; it never draws itself.
class ReportControl {
public:
    ReportControl(const QString &name, const QRectF &rect);
    virtual ~ReportControl();
    ReportControl(const ReportControl &) = delete;
    ReportControl &operator=(const ReportControl &) = delete;

    // The component's name, by which tests and the sheets find it.
    const QString &name() const { return m_name; }
    // Tenths of a millimetre from the band's top-left corner.
    const QRectF &rect() const { return m_rect; }

    // Appends the items this control prints on a band whose top-left corner lies at bandOrigin
    // (page coordinates) and whose background is bandColour. A control that would paint only the
    // band's colour, over nothing printed before it, appends nothing.
    virtual void print(const QPointF &bandOrigin, const QColor &bandColour, Page &page) const = 0;

protected:
    // Whether an item at pageRect would cover part of one already on the page.
    static bool coversPrinted(const QRectF &pageRect, const Page &page);

private:
    QString m_name;
    QRectF m_rect;
};

} // namespace cuentas
