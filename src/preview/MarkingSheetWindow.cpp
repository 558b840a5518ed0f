/*
 * Opens a preview on the marking sheet worked out from other sheets; open() makes the document
 * first, so the private constructor is reached only when there is one to show.
 */
#include "preview/MarkingSheetWindow.h"

#include "key/MarkingSheet.h"
#include "viewer/OutputChoices.h"

namespace cuentas {

MarkingSheetWindow *MarkingSheetWindow::open(const Document &sheets,
                                             std::shared_ptr<OutputChoices> choices,
                                             QWidget *parent, QString *error) {
    std::optional<Document> marking = MarkingSheet::of(sheets, error);
    if (!marking)
        return nullptr;
    return new MarkingSheetWindow(std::move(*marking), std::move(choices), parent);
}

MarkingSheetWindow::MarkingSheetWindow(Document marking, std::shared_ptr<OutputChoices> choices,
                                       QWidget *parent)
    : WorksheetWindow(std::move(marking), parent) {
    shareChoices(std::move(choices));
    setObjectName(QStringLiteral("markingSheetWindow"));
    setWindowTitle(document().title);
}

// Asked anew each time, so it follows the name the sheets have by then: "3A" gives "3A - hoja de
// corrección", which keeps the two files apart.
QString MarkingSheetWindow::suggestedName() const {
    const QString sheets = choices()->savedName();
    return sheets.isEmpty() ? QStringLiteral("hoja de corrección")
                            : sheets + QStringLiteral(" - hoja de corrección");
}

} // namespace cuentas
