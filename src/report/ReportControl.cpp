#include "ReportControl.h"

namespace cuentas {

ReportControl::ReportControl(const QString &name, const QRectF &rect)
    : m_name(name)
    , m_rect(rect) {}

ReportControl::~ReportControl() = default;

} // namespace cuentas
