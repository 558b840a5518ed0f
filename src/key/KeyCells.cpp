#include "key/KeyCells.h"

#include "sheets/SheetDescription.h"

namespace cuentas {

KeyCells::KeyCells(Sheet sheet)
    : m_sheet(sheet)
    , m_bands(PageSetup(), Length::tenths(sheetConstants(sheet).headerTenths),
              Length::tenths(sheetConstants(sheet).detailTenths)) {
    const SheetConstants &constants = sheetConstants(sheet);
    m_rows = constants.filas_por_grupo;
    m_columns = constants.columns;
}

double KeyCells::bracketX(int column) const {
    return m_bands.left() + sheetDescription(m_sheet)
                                .detail.columns.at(static_cast<std::size_t>(column))
                                .vertical.left();
}

QRectF KeyCells::cell(int row, int column) const {
    const double left = m_bands.left();
    const double x0 = column == 0 ? left : (bracketX(column - 1) + bracketX(column)) / 2;
    const double x1 = column == m_columns - 1 ? left + kBandWidth.toTenths()
                                              : (bracketX(column) + bracketX(column + 1)) / 2;
    return QRectF(x0, m_bands.detailTop(row), x1 - x0, m_bands.detailHeight());
}

QRectF KeyCells::header() const {
    return QRectF(m_bands.left(), m_bands.headerTop(), kBandWidth.toTenths(),
                  m_bands.headerHeight());
}

} // namespace cuentas
