#pragma once

#include "core/Sheet.h"
#include "report/BandGeometry.h"

#include <QRectF>

namespace cuentas {

// Where each problem of a sheet stands on the page, so that a key page puts its worked division
// in the same place. A cell is the height of the row's band, where the report engine stacks it
// (BandGeometry), and reaches halfway to the next problem's bracket (to the band's edges for the
// outer ones); the bracket is the sheet's own. Page coordinates, tenths of a millimetre.
//
// A key of several pages a sheet (designedKeyPages) shares the sheet's rows among them: a page
// holds rows() of them, one under another from the first row's top, each cell as tall as the
// sheet's rows together divided among them.
class KeyCells {
public:
    explicit KeyCells(Sheet sheet, int pages = 1);

    // The sheet's rows, and those on one page of its key.
    int sheetRows() const { return m_sheetRows; }
    int rows() const { return m_rows; }
    int pages() const { return m_pages; }
    int columns() const { return m_columns; }
    // row: on its page, from 0.
    QRectF cell(int row, int column) const;
    // The left edge of the problem's vertical bracket line.
    double bracketX(int column) const;
    // The page header band, where the key has its heading.
    QRectF header() const;

private:
    Sheet m_sheet;
    BandGeometry m_bands;
    int m_sheetRows = 0;
    int m_rows = 0;
    int m_columns = 0;
    int m_pages = 1;
};

} // namespace cuentas
