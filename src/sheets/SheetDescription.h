#pragma once

#include "core/Sheet.h"
#include "sheets/SheetLayout.h"

#include <QRectF>
#include <QString>

namespace cuentas {

// What sets one sheet apart from the others, read by everyone who cares; what is the same on all
// of them lives with SheetForm, which builds every sheet from its row here. A new sheet is one
// more row of the table (SheetDescription.cpp) and its row cycle's constants and row generator
// in the core (Sheet.cpp, RowGenerators.cpp).
struct SheetDescription {
    const SheetConstants &cycle; // rows per group, columns, band heights, row generator
    const DetailLayout &detail;
    QRectF autorBox; // QRLabel_autor in the page header; its right edge is the same on every sheet
    QString title;   // the report's title, which names the print job
};

const SheetDescription &sheetDescription(Sheet sheet);

} // namespace cuentas
