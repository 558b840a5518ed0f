#include "KeyCells.h"

#include "PageSetup.h"
#include "SheetDescription.h"

#include <cmath>

namespace cuentas {

namespace {

// The report engine stacks bands in whole tenths: the 156.104 header counts as 156.
double wholeTenths(double tenths) {
    return static_cast<double>(std::lround(tenths));
}

} // namespace

KeyCells::KeyCells(Sheet sheet)
    : m_sheet(sheet) {
    const SheetConstants &constants = sheetConstants(sheet);
    const PageSetup page;
    m_rows = constants.filas_por_grupo;
    m_columns = constants.columns;
    m_headerTop = wholeTenths(page.topMargin.toTenths());
    m_bandsTop = m_headerTop + wholeTenths(constants.headerTenths);
    m_bandHeight = wholeTenths(constants.detailTenths);
}

double KeyCells::bracketX(int column) const {
    return PageSetup().leftMargin.toTenths() +
           sheetDescription(m_sheet)
               .detail.columns.at(static_cast<std::size_t>(column))
               .vertical.left();
}

QRectF KeyCells::cell(int row, int column) const {
    const double left = PageSetup().leftMargin.toTenths();
    const double x0 = column == 0 ? left : (bracketX(column - 1) + bracketX(column)) / 2;
    const double x1 = column == m_columns - 1 ? left + kBandWidth.toTenths()
                                              : (bracketX(column) + bracketX(column + 1)) / 2;
    return QRectF(x0, m_bandsTop + row * m_bandHeight, x1 - x0, m_bandHeight);
}

QRectF KeyCells::header() const {
    return QRectF(PageSetup().leftMargin.toTenths(), m_headerTop, kBandWidth.toTenths(),
                  m_bandsTop - m_headerTop);
}

} // namespace cuentas
