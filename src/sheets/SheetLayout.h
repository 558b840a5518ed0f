#pragma once

#include "core/DivisionForm.h"
#include "report/Length.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace cuentas {

// The stored layout of the sheets' bands, in tenths of a millimetre from the band's top-left
// corner, as the form designer would keep it. The styles that go with each box (fonts,
// alignment, background) are the same on every sheet and live with SheetForm.

// One problem of a row: the dividend left of a vertical bracket line, the divisor right of it, a
// horizontal line under the divisor. The shapes keep their designer numbers (QRShape4, ...).
struct ColumnLayout {
    QRectF dividendo;
    QString dividendoFamily; // "Arial" or "Trazolin"
    int verticalShape;
    QRectF vertical;
    int horizontalShape;
    QRectF horizontal;
    QRectF divisor;
};

struct DetailLayout {
    std::vector<ColumnLayout> columns; // left to right
    QRectF memo;
};

// A problem of the caja written in the casita, in the same room: the vertical line where the
// caja has it, the divisor right-aligned where the dividend ended, the dividend after the line
// in the divisor's place and as wide as its own box, under a roof as long; the row of the
// quotient, left empty for the pupil, above the roof.
ColumnLayout casitaOf(const ColumnLayout &caja);
// A problem's boxes as the form writes it.
inline ColumnLayout columnIn(const ColumnLayout &caja, DivisionForm form) {
    return form == DivisionForm::Casita ? casitaOf(caja) : caja;
}

// The width of every sheet's bands.
inline constexpr Length kBandWidth = Length::mm(189.97);

// The page header's pupil line, QRLabel1, the same on every sheet; what differs between sheets
// is in their descriptions (SheetDescription).
QRectF pupilLineBox();
QString pupilLine();
// A designed sheet's title, under the pupil line from its left edge to short of the author's
// name; long enough for the longest title, a list of divisors cut short.
QRectF titleBox();

} // namespace cuentas
