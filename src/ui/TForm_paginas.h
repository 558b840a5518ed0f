#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cuentas {

class FlatGroupBox;
class GradientButton;

// The page options dialog: shows the example of a kind of worksheet and asks how many sheets to
// make, the length of the printer's print zone and whether the solutions are printed. It answers
// through the parameter block: n_paginas (0: nothing to make) and largo_zona; the solutions
// choice stays in its radio buttons. It checks no range: bad text is read as 0 sheets or 297 mm.
// Enter and Escape do nothing; only its two buttons and the close box end it.
class TForm_paginas : public QDialog {
    Q_OBJECT
public:
    explicit TForm_paginas(QWidget *parent = nullptr);

    QLabel *Label2 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label_ej = nullptr;
    QFrame *Shape2 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    GradientButton *xpButton2 = nullptr;
    GradientButton *xpButton1 = nullptr;
    FlatGroupBox *GroupBox1 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Edit_ancho = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Edit_long = nullptr;
    QLabel *Label7 = nullptr;
    QFrame *Shape1 = nullptr;
    QLabel *Label3 = nullptr;
    FlatGroupBox *GroupBox2 = nullptr;
    QRadioButton *RadioButton_soluciones = nullptr;
    QRadioButton *RadioButton_no_soluciones = nullptr;

    void FormShow();
    void xpButton1Click();
    void xpButton2Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace cuentas
