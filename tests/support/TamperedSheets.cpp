/*
 * Makes sheets with the program's own form, then changes one problem in them. A problem is held
 * twice, as a number in the series and as a caption on the page; stored() finds the first and
 * shownDividend() the second. The other methods take a Document from sheets() and change one of
 * the two or both.
 */
#include "tests/support/TamperedSheets.h"

#include "sheets/SheetForm.h"
#include "tests/support/SampleSettings.h"

#include <QtGlobal>

namespace cuentas {

namespace {

// The document must carry its series, as those from sheets() do.
Problem &stored(Document &sheets, int sheet, int row, int column) {
    return sheets.series->sheets.at(std::size_t(sheet))
        .rows.at(std::size_t(row))
        .at(std::size_t(column));
}

// The dividend's caption on the page, told by its value: the test picks one that no other
// problem of the page has.
PageItem &shownDividend(Document &sheets, int sheet, int row, int column) {
    // The caption is looked up by the value now in the store, so this must run before that value
    // is changed.
    const QString text = QString::number(stored(sheets, sheet, row, column).dividendo);
    PageItem *found = nullptr;
    for (PageItem &item : sheets.pages[sheet].items) {
        if (item.kind == ItemKind::Text && item.text() == text) {
            if (found)
                qFatal("%s is shown twice on sheet %d", qPrintable(text), sheet);
            found = &item;
        }
    }
    if (!found)
        qFatal("%s is not shown on sheet %d", qPrintable(text), sheet);
    return *found;
}

} // namespace

Document TamperedSheets::sheets(std::string_view kindId, int count) {
    // The same series that SampleSettings::request() puts into the settings.
    return createSheetForm(SampleSettings::of(kindId, count))->generate(48213);
}

Document TamperedSheets::storedDiffers(Document sheets, int sheet, int row, int column) {
    stored(sheets, sheet, row, column).dividendo += 1;
    return sheets;
}

Document TamperedSheets::bothChanged(Document sheets, int sheet, int row, int column,
                                     int dividendo) {
    // The page is changed first: with the new number already stored, shownDividend() would look
    // for a caption that is not there yet.
    shownDividend(sheets, sheet, row, column).lines = QStringList{QString::number(dividendo)};
    stored(sheets, sheet, row, column).dividendo = dividendo;
    return sheets;
}

} // namespace cuentas

namespace cuentas {

Document TamperedSheets::blanked(Document sheets, int sheet, int row, int column) {
    QList<PageItem> &items = sheets.pages[sheet].items;
    // The item's distance from the start of the list is its index.
    const qsizetype dividend = &shownDividend(sheets, sheet, row, column) - items.data();
    // A sheet draws each problem's dividend, its bracket, then its divisor.
    qsizetype divisor = dividend + 1;
    while (items[divisor].kind != ItemKind::Text)
        ++divisor;
    // The divisor has the higher index, so removing it first leaves the dividend's index valid.
    items.remove(divisor);
    items.remove(dividend);
    return sheets;
}

} // namespace cuentas
