#pragma once

#include <QPixmap>
#include <QWidget>

namespace cuentas {

class AnimatedPicture;
class GradientButton;
class VerticalLabel;

// The print menu, the main window: eight gradient buttons that press the worksheet commands of
// Form_menu, two vertical labels for the author and version messages, and two animations on a
// chalkboard. No control takes the focus, so the window gets the keys: an access letter, alone
// or with Alt, in either case, presses its button. Showing the window seeds the random draws;
// closing it ends the program, whatever other windows are open.
class TForm_impresion : public QWidget {
    Q_OBJECT
public:
    explicit TForm_impresion(QWidget *parent = nullptr);

    GradientButton *xpButton1 = nullptr;
    GradientButton *AdvToolButton1 = nullptr;
    GradientButton *AdvToolButton2 = nullptr;
    GradientButton *AdvToolButton3 = nullptr;
    GradientButton *AdvToolButton5 = nullptr;
    GradientButton *AdvToolButton4 = nullptr;
    GradientButton *AdvToolButton6 = nullptr;
    GradientButton *AdvToolButton7 = nullptr;
    VerticalLabel *LMDLabel1 = nullptr;
    VerticalLabel *LMDLabel2 = nullptr;
    AnimatedPicture *AdvPicture1 = nullptr;
    AnimatedPicture *AdvPicture2 = nullptr;

    void FormShow();
    void xpButton1Click();
    void AdvToolButton1Click();
    void AdvToolButton2Click();
    void AdvToolButton3Click();
    void AdvToolButton4Click();
    void AdvToolButton5Click();
    void AdvToolButton6Click();
    void AdvToolButton7Click();
    void LMDLabel1Click();
    void LMDLabel2Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPixmap m_background;
};

} // namespace cuentas
