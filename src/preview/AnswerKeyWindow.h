#pragma once

#include "core/LongDivision.h"
#include "preview/WorksheetWindow.h"

class QComboBox;

namespace cuentas {

// The preview of a solucionario: the key of the sheets shown in another preview, with a choice
// of style (con resta first) and the preview's own print and save; a key is made from sheets, so
// it has none of its own to load, draw again or work out. It keeps the sheets it was made from,
// so that the style can change, and is renewed when those sheets are drawn again.
class AnswerKeyWindow : public WorksheetWindow {
    Q_OBJECT

public:
    // Nothing, with a Spanish message, when the sheets keep no problems to work out. The window
    // prints and saves with the sheets' preview's choices, which it shares.
    static AnswerKeyWindow *open(const Document &sheets, std::shared_ptr<OutputChoices> choices,
                                 QWidget *parent, QString *error);

    DivisionStyle style() const;
    void setStyle(DivisionStyle style);
    // The key of other sheets, in the style chosen; false, with a message, if they have none.
    bool showKeyOf(const Document &sheets, QString *error);

protected:
    const Document &pupilPages() const override { return m_sheets; }
    // "solucionario", or the sheets' name with " - solucionario": never the sheets' own.
    QString suggestedName() const override;

private:
    AnswerKeyWindow(Document key, Document sheets, std::shared_ptr<OutputChoices> choices,
                    QWidget *parent);
    void rebuild();

    Document m_sheets;
    QComboBox *m_style = nullptr;
};

} // namespace cuentas
