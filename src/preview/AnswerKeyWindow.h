#pragma once

#include "LongDivision.h"
#include "PreviewWindow.h"

class QComboBox;

namespace cuentas {

// The preview of a solucionario: the key of the sheets shown in another preview, with a choice
// of style (con resta first) and the preview's own print and save; a key is made from sheets, so
// it has none of its own to load, draw again or work out. It keeps the sheets it was made from,
// so that the style can change, and is renewed when those sheets are drawn again.
class AnswerKeyWindow : public PreviewWindow {
    Q_OBJECT

public:
    // Nothing, with a Spanish message, when the sheets keep no problems to work out.
    static AnswerKeyWindow *open(const Document &sheets, QWidget *parent, QString *error);

    DivisionStyle style() const;
    void setStyle(DivisionStyle style);
    // The key of other sheets, in the style chosen; false, with a message, if they have none.
    bool showKeyOf(const Document &sheets, QString *error);

protected:
    const Document &pupilPages() const override { return m_sheets; }

private:
    AnswerKeyWindow(Document key, Document sheets, QWidget *parent);
    void rebuild();

    Document m_sheets;
    QComboBox *m_style = nullptr;
};

} // namespace cuentas
