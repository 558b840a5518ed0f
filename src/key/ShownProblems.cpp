#include "key/ShownProblems.h"

#include "key/KeyCells.h"
#include "sheets/SheetDescription.h"

#include <cmath>

namespace cuentas {

namespace {

// Two texts in one caption's box would be read as one, a number no problem has.
void add(QString &caption, const QString &text) {
    if (!caption.isEmpty())
        caption += QLatin1Char(' ');
    caption += text;
}

} // namespace

ShownProblems::ShownProblems(const Page &page, Sheet sheet, DivisionForm form) {
    const KeyCells cells(sheet);
    std::vector<ColumnLayout> layout = sheetDescription(sheet).detail.columns;
    for (ColumnLayout &column : layout)
        column = columnIn(column, form);
    m_columns = cells.columns();
    m_rows.assign(std::size_t(cells.rows()), std::vector<Shown>(layout.size()));
    // One pass over the page: each text goes to the caption box of its row its centre falls in.
    const QRectF first = cells.cell(0, 0);
    for (const PageItem &item : page.items) {
        if (item.kind == ItemKind::Rect || item.lines.isEmpty())
            continue;
        // A sheet's captions are labels of one line; whatever else stands there is read too.
        const QString text = item.lines.size() == 1 ? item.lines.first() : item.text();
        if (text.isEmpty())
            continue;
        const QPointF centre = item.rect.center();
        const double row = std::floor((centre.y() - first.top()) / first.height());
        if (row < 0 || row >= cells.rows())
            continue;
        // The row's band starts where its first cell does.
        const QPointF origin = cells.cell(int(row), 0).topLeft();
        std::vector<Shown> &shown = m_rows[std::size_t(row)];
        for (std::size_t c = 0; c < layout.size(); ++c) {
            if (layout[c].dividendo.translated(origin).contains(centre))
                add(shown[c].dividendo, text);
            else if (layout[c].divisor.translated(origin).contains(centre))
                add(shown[c].divisor, text);
        }
    }
}

const ShownProblems::Shown &ShownProblems::at(int row, int column) const {
    return m_rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

} // namespace cuentas
