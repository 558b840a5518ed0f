#pragma once

#include "report/Document.h"

#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>

namespace cuentas {

// The small line at the foot of every sheet that names its page of the solucionario: "Hoja 7 de
// 25 · Serie 41518", the same number, count and series as the key page's heading, so that the
// one who corrects finds the page without reading the problems. It sits under the last row,
// right-aligned, in the bottom margin's edge, where nothing else of the sheet is.
class SheetFoot {
public:
    // "Hoja k de N · Serie S"; "Hoja k de N" for a draw without a series of its own.
    static QString text(int sheet, int sheets, std::optional<std::uint32_t> serie);
    // The line as an item of a sheet page; page coordinates.
    static PageItem item(int sheet, int sheets, std::optional<std::uint32_t> serie);
    static QRectF box();
};

} // namespace cuentas
