#pragma once

#include "ui/PageOptions.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cuentas {

class FlatGroupBox;
class GradientButton;

// The page options dialog: shows the example of a kind of worksheet and asks how many sheets to
// make, the length of the printer's print zone and whether the solutions are printed, and
// answers ask() with that; it remembers the last length confirmed and shows it the next time. It
// checks no range: bad text is read as 0 sheets or 297 mm.
// Enter and Escape do nothing; only its two buttons and the close box end it. Its controls are
// its own; they bear their designer names as objectName(), which is how tests find them.
class TForm_paginas : public QDialog, public PageOptions {
    Q_OBJECT
public:
    explicit TForm_paginas(QWidget *parent = nullptr);

    std::optional<PageAnswer> ask(const PageExample &example) override;

    void FormShow();
    void xpButton1Click();
    void xpButton2Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::optional<PageAnswer> m_answer;
    int32_t m_largo_zona = kLargoZonaA4; // the length last confirmed, tenths of a millimetre

    QLabel *Label2 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label_ej = nullptr;
    QFrame *Shape2 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    GradientButton *xpButton2 = nullptr;
    GradientButton *xpButton1 = nullptr;
    FlatGroupBox *GroupBox1 = nullptr;
    QLineEdit *Edit_long = nullptr;
    QLabel *Label3 = nullptr;
    FlatGroupBox *GroupBox2 = nullptr;
    QRadioButton *RadioButton_soluciones = nullptr;
    QRadioButton *RadioButton_no_soluciones = nullptr;
};

} // namespace cuentas
