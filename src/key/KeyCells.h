#pragma once

#include "core/Sheet.h"
#include "report/BandGeometry.h"

#include <QRectF>

namespace cuentas {

// Where each problem of a sheet stands on the page, so that a key page puts its worked division
// in the same place. A cell is the height of the row's band, where the report engine stacks it
// (BandGeometry), and reaches halfway to the next problem's bracket (to the band's edges for the
// outer ones); the bracket is the sheet's own. Page coordinates, tenths of a millimetre.
class KeyCells {
public:
    explicit KeyCells(Sheet sheet);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    QRectF cell(int row, int column) const;
    // The left edge of the problem's vertical bracket line.
    double bracketX(int column) const;
    // The page header band, where the key has its heading.
    QRectF header() const;

private:
    Sheet m_sheet;
    BandGeometry m_bands;
    int m_rows = 0;
    int m_columns = 0;
};

} // namespace cuentas
