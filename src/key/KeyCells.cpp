/*
 * Works out the rectangles of a key page from the sheet's own bands and bracket lines. The
 * constructor fixes the rows, pages and columns, and the other methods only compute from them.
 */
#include "key/KeyCells.h"

#include "core/DesignedLayout.h"
#include "sheets/SheetDescription.h"

#include <algorithm>

namespace cuentas {

KeyCells::KeyCells(Sheet sheet, int pages)
    : m_sheet(sheet)
    , m_bands(PageSetup(), Length::tenths(sheetConstants(sheet).headerTenths),
              Length::tenths(sheetConstants(sheet).detailTenths)) {
    const SheetConstants &constants = sheetConstants(sheet);
    m_sheetRows = constants.filas_por_grupo;
    // At least one page, and never more pages than rows, so that none is without a row: 9 pages
    // asked for 4 rows become 4.
    m_pages = std::clamp(pages, 1, m_sheetRows);
    m_rows = keyRowsAPage(m_sheetRows, m_pages);
    m_columns = constants.columns;
}

double KeyCells::bracketX(int column) const {
    return m_bands.left() + sheetDescription(m_sheet)
                                .detail.columns.at(static_cast<std::size_t>(column))
                                .vertical.left();
}

QRectF KeyCells::cell(int row, int column) const {
    const double left = m_bands.left();
    // Neighbours share the same midpoint, so cells neither overlap nor leave a gap: brackets at
    // 100 and 500 meet at 300.
    const double x0 = column == 0 ? left : (bracketX(column - 1) + bracketX(column)) / 2;
    const double x1 = column == m_columns - 1 ? left + kBandWidth.toTenths()
                                              : (bracketX(column) + bracketX(column + 1)) / 2;
    if (m_pages == 1)
        return QRectF(x0, m_bands.detailTop(row), x1 - x0, m_bands.detailHeight());
    // Rows are counted from the page's top, so each page of the key starts at the first band.
    const double height = keyCellHeight(m_sheetRows, m_bands.detailHeight(), m_pages);
    return QRectF(x0, m_bands.detailTop(0) + row * height, x1 - x0, height);
}

QRectF KeyCells::header() const {
    return QRectF(m_bands.left(), m_bands.headerTop(), kBandWidth.toTenths(),
                  m_bands.headerHeight());
}

} // namespace cuentas
