/*
 * Rounds page lengths to whole tenths once, at construction; the left margin alone keeps its
 * fraction.
 */
#include "report/BandGeometry.h"

#include <cmath>

namespace cuentas {

namespace {

int wholeTenths(Length length) {
    return static_cast<int>(std::lround(length.toTenths()));
}

} // namespace

// Paper height and bottom margin are rounded separately before subtracting: 2970 less 100.5 gives
// 2869, not 2870.
BandGeometry::BandGeometry(const PageSetup &page, Length headerHeight, Length detailHeight)
    : m_left(page.leftMargin.toTenths())
    , m_headerTop(wholeTenths(page.topMargin))
    , m_headerHeight(wholeTenths(headerHeight))
    , m_detailHeight(wholeTenths(detailHeight))
    , m_bottom(wholeTenths(page.paperHeight) - wholeTenths(page.bottomMargin)) {}

} // namespace cuentas
