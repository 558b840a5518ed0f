#pragma once

#include <QPoint>
#include <QString>

class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace cuentas {

class FlatGroupBox;
class GradientButton;

// The widgets a dialog asks the page options with: how many sheets, the print zone and the
// solutions, named as the page dialog has always named them (Label1, Edit1, xpButton1, ...).
// What they say and how they look is written here once; each dialog places the parts, the
// boxes with everything inside them, and connects the buttons.
struct PageOptionsWidgets {
    QLabel *question = nullptr;        // Label1
    QLineEdit *count = nullptr;        // Edit1
    GradientButton *cancel = nullptr;  // xpButton2
    GradientButton *confirm = nullptr; // xpButton1
    FlatGroupBox *zone = nullptr;      // GroupBox1
    QLineEdit *length = nullptr;       // Edit_long, in the zone box
    QLabel *paper = nullptr;           // Label3, in the zone box
    FlatGroupBox *solutions = nullptr; // GroupBox2
    QRadioButton *withSolutions = nullptr;
    QRadioButton *withoutSolutions = nullptr;
    // The pupil's line: what it says after "Nivel:" and "Fecha:" instead of its dots.
    QLabel *nivelCaption = nullptr; // Label_nivel
    QLineEdit *nivel = nullptr;     // Edit_nivel
    QLabel *fechaCaption = nullptr; // Label_fecha
    QLineEdit *fecha = nullptr;     // Edit_fecha: "hoy", a day, or blank
    QLabel *fechaNote = nullptr;    // Label_fecha_nota: how to write it, or why it is not a date

    // Made in the order the page dialog stacks them, on the dialog.
    static PageOptionsWidgets make(QWidget *dialog);
    // What the paper label says.
    static QString paperText();
    // What the date's note says while the date is good.
    static QString fechaHint();
    // The line's widgets in a row, from its left end at `at`, 24 pixels high.
    void placeLine(QPoint at) const;
};

} // namespace cuentas
