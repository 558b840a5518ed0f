#pragma once

#include "ui/PageOptions.h"
#include "ui/PageOptionsWidgets.h"

#include <QSize>
#include <QWidget>

#include <functional>

class QKeyEvent;

namespace cuentas {

// The page options as a dialog asks them, with the example beside them: "Ejemplo:" over the
// example, which stands on a shadow inside an outline, then how many sheets, the print zone and
// the solutions, which the dialog places. Its rules are the same in every dialog that has it:
// each showing starts with no count, the length last confirmed, the paper as it is, the focus on
// the count and the dialog in the middle of its screen; Enter and Escape do nothing; on a radio
// button the buttons' access letters work without Alt too, as they type nothing there. It lies over
// the whole dialog, under what the dialog adds after it, and paints nothing of its own.
class PageOptionsPanel : public QWidget {
    Q_OBJECT
public:
    // makeExample makes the widget the example is shown in, on the panel it is given; the panel
    // gives it its place and size.
    PageOptionsPanel(QWidget *dialog, QSize exampleSize,
                     const std::function<QWidget *(QWidget *panel)> &makeExample);

    const PageOptionsWidgets &widgets() const { return m_widgets; }

    // For the dialog's every showing but a spontaneous one.
    void shown();
    // What the fields say, and the length kept for the next showing; nothing for a count of 0
    // or no number, and the length is not kept then either. It checks no range: bad text is
    // read as 0 sheets or the A4 length.
    std::optional<PageAnswer> confirm();
    // Whether the date can be read; when it cannot, its note says why and the dialog stays open.
    bool lineReadable();
    // True when the key was the panel's and it has been handled.
    bool handleKey(QKeyEvent *event);

private:
    QString settingsGroup() const;
    void load();

    PageOptionsWidgets m_widgets;
    int32_t m_largo_zona = kLargoZonaA4; // the length last confirmed, tenths of a millimetre
};

} // namespace cuentas
