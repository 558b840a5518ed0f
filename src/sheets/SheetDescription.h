#pragma once

#include "Sheet.h"
#include "SheetLayout.h"

#include <QRectF>
#include <QString>

#include <memory>

namespace cuentas {

class SheetForm;
struct SheetSettings;

// What sets one sheet apart from the others, read by everyone who cares; what is the same on all
// of them lives with SheetForm. A new sheet is one more row of the table (SheetDescription.cpp),
// its row cycle's constants in the core and its form class.
struct SheetDescription {
    const SheetConstants &cycle; // rows per group, columns, band heights, row generator
    const DetailLayout &detail;
    QRectF autorBox; // QRLabel_autor in the page header; its right edge is the same on every sheet
    QString title;   // the report's title, which names the print job
    std::unique_ptr<SheetForm> (*create)(const SheetSettings &settings);
};

const SheetDescription &sheetDescription(Sheet sheet);

} // namespace cuentas
