#pragma once

#include "core/DivisionForm.h"
#include "core/LongDivision.h"
#include "core/Problems.h"
#include "report/Document.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace cuentas {

class DecimalDivision;

// Where one problem goes on a key page: its cell and the left edge of its vertical bracket line,
// page coordinates in tenths of a millimetre.
struct CellPlace {
    QRectF cell;
    double bracketX = 0;
};

// One problem worked out as page items, in the layout taught in class: the dividend left of the
// bracket and the divisor right of it, as on the sheet; the quotient under the divisor's line;
// the working under the dividend, every line ending under the digit it brought down, digits in
// columns; the quotient and the remainder in bold; the prueba under it all, or, where the cell is
// too short for that, beside the working under the quotient, in as few lines as the cell's width
// allows (for a choice of whole numbers; with decimals it is always under, whole). A division
// with decimals is worked as DecimalDivision works it: the dividend's comma is written low
// between two columns, taking no room (that dividend is then three items, its figures either
// side and the comma), and a decimal divisor's division is written as it is rewritten
// ("47,25 : 3,5 → 472,5 : 35") on a line above the working.
//
// In the casita the divisor stands left of the bracket and the dividend right of it under its
// roof; the quotient is written above the roof, each figure over the last figure of the partial
// dividend it comes from, its comma low between two figures as the dividend's; the working and
// the prueba are the same lines, under the dividend, and a short cell's prueba goes left of the
// working, under the divisor.
//
// Everything is laid out in ems of one font size and scaled, so the size that fits a cell is
// worked out once. Each number but such a dividend is one Text item, so a search finds it whole.
// A problem that cannot be divided (a divisor below 1, a negative dividend) shows the problem and
// says so.
class WorkedDivisionLayout {
public:
    // beside: whether the prueba may go beside the working where the cell is short for it.
    WorkedDivisionLayout(const Problem &problem, DivisionStyle style, bool beside = true,
                         DivisionForm form = DivisionForm::Caja);

    // The largest size, in points, at which everything keeps inside the cell: with the prueba
    // where it fits best, or under the working.
    double largestFit(const CellPlace &place) const;
    double largestFitUnder(const CellPlace &place) const { return fit(place, m_feet.front()); }
    // The prueba goes under the working when it fits there at that size, else beside it.
    QList<PageItem> items(const CellPlace &place, double pointSize) const;
    // The same items, added at the end of a page's.
    void addItems(const CellPlace &place, double pointSize, QList<PageItem> &out) const;
    // As many items as addItems() adds at most.
    qsizetype maxItems() const { return m_pieces.size() + kMaxFootLines; }

private:
    static constexpr qsizetype kMaxFootLines = 3;

    // Where the prueba goes: under the working, or beside it in one, two or three lines.
    struct Foot {
        QStringList lines;
        double left = 0; // in ems; under the working, moved left where the cell would cut it
        double top = 0;
        double width = 0; // of the widest line, with a screen's rounding
        double advance = 0;
        double height = 0;
        bool under = false;
    };

    struct Piece {
        ItemKind kind = ItemKind::Text;
        QRectF em; // relative to the bracket's left edge and the dividend's top
        QString text;
        bool bold = false;
        HAlign alignment = HAlign::Right;
        double widerFace = 0; // room the box may take for a wider face, in ems
    };

    // A number ending at right (left of the bracket), or starting at left (right of it).
    void addBefore(const QString &text, double right, double top, bool bold);
    void addAfter(const QString &text, double left, double top, bool bold);
    void layOutWorking(const DecimalDivision &division, DivisionStyle style, bool beside,
                       DivisionForm form);
    // The casita's quotient over the working's columns, then everything moved right of the
    // bracket, the divisor left of it and the roof over the dividend.
    // The ems the quotient and the roof take above the dividend.
    double layOutCasita(const DecimalDivision &division);
    void addRewriting(const QString &text);
    void layOutUnsolved(const Problem &problem, DivisionForm form);
    void layOutBracket(double numbersWidth);
    void layOutRoof(double right);
    void moveDown(double ems);
    void addFoot(const QStringList &lines, double left, double top, double height, bool under);
    double fit(const CellPlace &place, const Foot &foot) const;

    double m_topRoom = 0; // above the working in its cell, in tenths of a millimetre
    QList<Piece> m_pieces;
    QRectF m_extent;          // of the pieces, in ems
    double m_workingLeft = 0; // where the working's ink starts, and the prueba, in ems
    // "Prueba: 5 × 1648 + 3 = 8243" under the working first, or why there is none; then the
    // prueba beside the working.
    QList<Foot> m_feet;
};

} // namespace cuentas
