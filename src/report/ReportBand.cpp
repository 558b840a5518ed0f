/*
 * Builds a band's controls, keeps them in one list and prints them by walking it. The order of
 * adding matters beyond layout: a control may look at the items already on the page to decide
 * whether it needs one of its own.
 */
#include "report/ReportBand.h"

#include "report/ReportLabel.h"
#include "report/ReportMemo.h"
#include "report/ReportShape.h"

namespace cuentas {

ReportBand::ReportBand() = default;

ReportBand::~ReportBand() = default;

template <typename Control> Control *ReportBand::add(const QString &name, const QRectF &rect) {
    auto control = std::make_unique<Control>(name, rect);
    Control *raw = control.get();
    // The move hands over ownership, not the object, so raw stays valid even when the vector
    // grows.
    m_controls.push_back(std::move(control));
    return raw;
}

ReportLabel *ReportBand::addLabel(const QString &name, const QRectF &rect) {
    return add<ReportLabel>(name, rect);
}

ReportShape *ReportBand::addShape(const QString &name, const QRectF &rect) {
    return add<ReportShape>(name, rect);
}

ReportMemo *ReportBand::addMemo(const QString &name, const QRectF &rect) {
    return add<ReportMemo>(name, rect);
}

// Names are not checked for duplicates when added; the first one added wins.
ReportControl *ReportBand::findControl(const QString &name) const {
    for (const auto &control : m_controls) {
        if (control->name() == name)
            return control.get();
    }
    return nullptr;
}

void ReportBand::print(const QPointF &origin, Page &page) const {
    for (const auto &control : m_controls)
        control->print(origin, m_colour, page);
}

} // namespace cuentas
