/*
 * Builds the controls that ask for the page options and returns them as a struct of pointers.
 * make() creates them on the dialog or inside one of two group boxes, with their texts, fonts,
 * colours and starting values. The dialog then places the parts, and placeLine() sets out the last
 * row from the caption widths make() has fixed, so it has to run after make(). Copying the struct
 * copies pointers only: both copies refer to the same widgets.
 */
#include "ui/PageOptionsWidgets.h"

#include "core/NivelFecha.h"
#include "core/PageRequest.h"
#include "ui/DialogLook.h"
#include "ui/FlatGroupBox.h"
#include "ui/GradientButton.h"
#include "ui/UiFont.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace cuentas {

using namespace look;

PageOptionsWidgets PageOptionsWidgets::make(QWidget *dialog) {
    PageOptionsWidgets w;
    w.question =
        label(QStringLiteral("Label1"),
              QStringLiteral("¿ Cuántas hojas o páginas de cuentas deseas imprimir ?"), dialog);
    w.question->setFont(uiFont(u"MS Sans Serif", 12, true));
    w.question->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    w.question->setWordWrap(true);
    setColour(w.question, QPalette::WindowText, kNavy);

    // Only the size, 38 by 30, counts here; the corner at 0, 0 holds until the dialog places the
    // field.
    w.count = edit(QStringLiteral("Edit1"), QRect(0, 0, 38, 30), 2, dialog);
    w.count->setFont(uiFont(u"MS Sans Serif", 14));

    const QFont buttonFont = uiFont(u"MS Sans Serif", 10, true);
    w.cancel = new GradientButton(QStringLiteral("xpButton2"), QStringLiteral("&Cancelar"),
                                  {kGreen, QColor(255, 138, 138), QColor(255, 0, 0)}, dialog);
    w.cancel->resize(123, 41);
    w.cancel->setFont(buttonFont);
    w.confirm = new GradientButton(QStringLiteral("xpButton1"), QStringLiteral("&Ver - Imprimir"),
                                   {kGreen, QColor(0, 128, 255), Qt::black}, dialog);
    w.confirm->resize(145, 41);
    w.confirm->setFont(buttonFont);

    w.zone = new FlatGroupBox(QStringLiteral("GroupBox1"),
                              QStringLiteral(" Tamaño zona de impresión  "), dialog);
    w.zone->resize(216, 91);
    caption(QStringLiteral("Label4"), QStringLiteral("Ancho :"), QPoint(10, 25), w.zone);
    // The paper's width is fixed, so this field is disabled and its pointer is not kept in the
    // struct.
    QLineEdit *width = edit(QStringLiteral("Edit_ancho"), QRect(60, 21, 41, 22), 3, w.zone);
    width->setText(QStringLiteral("210"));
    width->setEnabled(false);
    caption(QStringLiteral("Label6"), QStringLiteral("mm"), QPoint(105, 25), w.zone);
    caption(QStringLiteral("Label5"), QStringLiteral("Longitud : "), QPoint(10, 55), w.zone);
    w.length = edit(QStringLiteral("Edit_long"), QRect(60, 51, 41, 22), 3, w.zone);
    // The constant is in tenths of a millimetre and the field in whole ones. The integer division
    // drops the remainder: 2795 would show as 279.
    w.length->setText(QString::number(kLargoZonaA4 / 10));
    caption(QStringLiteral("Label7"), QStringLiteral("mm"), QPoint(105, 55), w.zone);
    // Made before the paper label, because Qt stacks later siblings on top; the other way round
    // the white sheet would cover the text.
    QFrame *sheet = shape(QStringLiteral("Shape1"), QRect(150, 15, 56, 66), w.zone);
    fill(sheet, Qt::white);
    w.paper = label(QStringLiteral("Label3"), paperText(), w.zone);
    w.paper->setGeometry(150, 20, 56, 56);
    w.paper->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    w.paper->setWordWrap(true);
    setColour(w.paper, QPalette::WindowText, kMaroon);

    w.solutions = new FlatGroupBox(
        QStringLiteral("GroupBox2"),
        QStringLiteral(" Impresión de soluciones para facilitar la corrección  "), dialog);
    w.solutions->setFont(uiFont(u"MS Sans Serif", 10));
    fill(w.solutions, kSolutionsBackground);
    w.withSolutions =
        radio(QStringLiteral("RadioButton_soluciones"),
              QStringLiteral("Imprimir soluciones \"cociente(resto)\" en pie de página"),
              QRect(25, 20, 376, 26), w.solutions);
    // Both radio buttons go in the same box, where Qt lets one at a time be checked, so choosing
    // the other clears this one.
    w.withSolutions->setChecked(true);
    w.withoutSolutions =
        radio(QStringLiteral("RadioButton_no_soluciones"), QStringLiteral("No imprimir soluciones"),
              QRect(25, 50, 156, 17), w.solutions);

    const QFont line = uiFont(u"MS Sans Serif", 10);
    // The empty point is a placeholder, as are the zero corners of the two fields below:
    // placeLine() gives this row its positions.
    w.nivelCaption =
        caption(QStringLiteral("Label_nivel"), QStringLiteral("&Nivel:"), QPoint(), dialog);
    w.nivel = edit(QStringLiteral("Edit_nivel"), QRect(0, 0, 80, 22), kMaxNivelCharacters, dialog);
    w.nivel->setPlaceholderText(QStringLiteral("4º B"));
    w.fechaCaption =
        caption(QStringLiteral("Label_fecha"), QStringLiteral("&Fecha:"), QPoint(), dialog);
    w.fecha = edit(QStringLiteral("Edit_fecha"), QRect(0, 0, 90, 22), 20, dialog);
    w.fecha->setPlaceholderText(QStringLiteral("hoy"));
    // The size is adjusted after the font is set, since placeLine() starts each field from its
    // caption's width.
    for (QLabel *label : {w.nivelCaption, w.fechaCaption}) {
        label->setTextFormat(Qt::AutoText);
        label->setFont(line);
        label->adjustSize();
    }
    // With a buddy, the letter after the ampersand in a caption moves the focus to its field:
    // Alt+N to the level, Alt+F to the date.
    w.nivelCaption->setBuddy(w.nivel);
    w.fechaCaption->setBuddy(w.fecha);
    w.fechaNote = label(QStringLiteral("Label_fecha_nota"), fechaHint(), dialog);
    w.fechaNote->setWordWrap(true);
    setColour(w.fechaNote, QPalette::WindowText, kMaroon);
    return w;
}

// Works from left to right, each widget starting from the edge of the one before. With `at` at x
// 20 and a level caption 40 wide, the level field starts at 66 and its right() is 145, so the date
// caption starts at 161.
void PageOptionsWidgets::placeLine(QPoint at) const {
    // Captions sit 3 pixels lower than the fields, to bring their text nearer the middle of a 22
    // pixel field.
    nivelCaption->move(at + QPoint(0, 3));
    nivel->move(at + QPoint(nivelCaption->width() + 6, 0));
    const QPoint fechaAt(nivel->geometry().right() + 16, at.y());
    fechaCaption->move(fechaAt + QPoint(0, 3));
    fecha->move(fechaAt + QPoint(fechaCaption->width() + 6, 0));
    // To the dialog's edge, on two lines: room for why a date is none.
    const int left = fecha->geometry().right() + 8;
    // The note takes what is left of the parent's width less a 6 pixel margin, so the parent needs
    // its final width before this call. In a parent 472 wide, a note starting at 304 gets 162.
    fechaNote->setGeometry(left, at.y() - 2, fechaNote->parentWidget()->width() - left - 6, 30);
}

QString PageOptionsWidgets::fechaHint() {
    return QStringLiteral("hoy, un día como 31/12/2026 o nada");
}

// The line breaks keep each part short enough for the narrow label, 56 pixels wide, that make()
// gives this text.
QString PageOptionsWidgets::paperText() {
    return QStringLiteral("Papel A4\n210 mm\nx\n297 mm");
}

} // namespace cuentas
