#pragma once

#include "ui/PrintMenuCommands.h"

#include <QPixmap>
#include <QWidget>

#include <cstddef>
#include <vector>

namespace cuentas {

class AnimatedPicture;
class GradientButton;
class VerticalLabel;

// The print menu, the main window: a gradient button for each kind of worksheet, made from the
// table of kinds and named as it says (xpButton1, AdvToolButton4, ...), that presses the kind's
// command, and under them a smaller one, AdvToolButton8, for the designed sheets' command, and
// above them a thin one, AdvToolButton9, for practising on screen; two
// vertical labels for the author and version messages, and two animations on a chalkboard. The
// commands are the command holder's, handed over with setCommands(). No control takes the focus, so
// the window gets the keys: an access letter, alone or with Alt, in either case, presses its
// button. Showing the window seeds the series; closing it ends the program, whatever other windows
// are open.
class TForm_impresion : public QWidget {
    Q_OBJECT
public:
    explicit TForm_impresion(QWidget *parent = nullptr);

    // The practice command's shortcut works from here.
    void setCommands(PrintMenuCommands commands);

    VerticalLabel *LMDLabel1 = nullptr;
    VerticalLabel *LMDLabel2 = nullptr;
    AnimatedPicture *AdvPicture1 = nullptr;
    AnimatedPicture *AdvPicture2 = nullptr;

    void FormShow();
    // The click of the kind's button: its command (xpButton1Click, AdvToolButton4Click, ...).
    void worksheetClick(std::size_t kind);
    void AdvToolButton8Click();
    void AdvToolButton9Click();
    void LMDLabel1Click();
    void LMDLabel2Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPixmap m_background;
    // In the order of the kinds, then AdvToolButton8 and AdvToolButton9.
    std::vector<GradientButton *> m_buttons;
    PrintMenuCommands m_commands;
};

} // namespace cuentas
