#include "ShownProblems.h"

#include "KeyCells.h"
#include "SheetDescription.h"

namespace cuentas {

namespace {

// Every text whose box is centred in the caption's box; two would be read as one, a number
// no problem has.
QString textIn(const Page &page, const QRectF &box) {
    QStringList found;
    for (const PageItem &item : page.items) {
        if (item.kind != ItemKind::Rect && box.contains(item.rect.center()) &&
            !item.text().isEmpty())
            found.append(item.text());
    }
    return found.join(QLatin1Char(' '));
}

} // namespace

ShownProblems::ShownProblems(const Page &page, Sheet sheet) {
    const KeyCells cells(sheet);
    const std::vector<ColumnLayout> &layout = sheetDescription(sheet).detail.columns;
    m_columns = cells.columns();
    for (int r = 0; r < cells.rows(); ++r) {
        // The row's band starts where its first cell does.
        const QPointF origin = cells.cell(r, 0).topLeft();
        std::vector<Shown> row;
        for (const ColumnLayout &column : layout)
            row.push_back({textIn(page, column.dividendo.translated(origin)),
                           textIn(page, column.divisor.translated(origin))});
        m_rows.push_back(std::move(row));
    }
}

const ShownProblems::Shown &ShownProblems::at(int row, int column) const {
    return m_rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

} // namespace cuentas
