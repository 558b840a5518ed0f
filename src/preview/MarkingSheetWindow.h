#pragma once

#include "preview/WorksheetWindow.h"

#include <memory>

namespace cuentas {

class OutputChoices;

// The preview of a class's marking sheet ("Hoja de corrección"), made from the sheets shown in
// another preview, with the preview's own print and save; it shares the sheets' printer, setup
// and folder, and is not renewed: a new draw of the class wants a new one.
class MarkingSheetWindow : public WorksheetWindow {
    Q_OBJECT

public:
    // Nothing, with a Spanish message, for sheets of no class or whose key could not be made.
    static MarkingSheetWindow *open(const Document &sheets, std::shared_ptr<OutputChoices> choices,
                                    QWidget *parent, QString *error);

protected:
    // "hoja de corrección", or the sheets' name with " - hoja de corrección".
    QString suggestedName() const override;

private:
    MarkingSheetWindow(Document marking, std::shared_ptr<OutputChoices> choices, QWidget *parent);
};

} // namespace cuentas
