#pragma once

#include "report/Document.h"

#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>

namespace cuentas {

// The small line at the foot of every sheet that names its page of the solucionario: "Hoja 7 de
// 25 · Serie 41518", the same number, count and series as the key page's heading, so that the
// one who corrects finds the page without reading the problems. A class's sheet adds the page of
// the key that works it: "Hoja 1 de 2 · Serie 41518 · solucionario, pág. 21" in the class's whole
// key, "pág. 1" in the pupil's own (ClassSheets::byPupil); so does every sheet whose key takes
// more than a page (designedKeyPages), naming the first. It sits under the last row,
// right-aligned, in the bottom margin's edge, where nothing else of the sheet is.
class SheetFoot {
public:
    // "Hoja k de N · Serie S"; "Hoja k de N" for a draw without a series of its own; then
    // " · solucionario, pág. P" for a sheet whose key page is not its own number.
    static QString text(int sheet, int sheets, std::optional<std::uint32_t> serie,
                        std::optional<int> keyPage = std::nullopt);
    // The line as an item of a sheet page; page coordinates.
    static PageItem item(int sheet, int sheets, std::optional<std::uint32_t> serie,
                         std::optional<int> keyPage = std::nullopt);
    static QRectF box();
    // Whether the item is a sheet's foot line, as item() makes it.
    static bool isFoot(const PageItem &item);
};

} // namespace cuentas
