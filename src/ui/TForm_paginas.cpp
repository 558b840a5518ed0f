#include "TForm_paginas.h"

#include "FlatGroupBox.h"
#include "GradientButton.h"
#include "IntegerText.h"
#include "Parameters.h"
#include "UiFont.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace cuentas {

namespace {

const QColor kBackground(210, 255, 210);
const QColor kSolutionsBackground(168, 226, 255);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 198, 99);

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void fill(QWidget *widget, const QColor &colour) {
    setColour(widget, QPalette::Window, colour);
    widget->setAutoFillBackground(true);
}

QLabel *label(const QString &name, const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A label sized to its text, as the dialog's small captions are.
QLabel *caption(const QString &name, const QString &text, QPoint at, QWidget *parent) {
    QLabel *caption = label(name, text, parent);
    caption->move(at);
    caption->adjustSize();
    return caption;
}

// A flat text field: a one-pixel black line round it. A style sheet on a widget stops its
// parent's font reaching it, so the font is handed over here.
const QString kEditStyle = uR"(
QLineEdit { border: 1px solid black; background: white; padding: 0px 1px; }
QLineEdit:disabled { background: rgb(170, 255, 255); color: rgb(109, 109, 109); }
)"_s;

QLineEdit *edit(const QString &name, const QRect &geometry, int maxLength, QWidget *parent) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFont(parent->font());
    edit->setStyleSheet(kEditStyle);
    edit->setGeometry(geometry);
    edit->setMaxLength(maxLength);
    return edit;
}

QFrame *shape(const QString &name, const QRect &geometry, QWidget *parent) {
    auto *shape = new QFrame(parent);
    shape->setObjectName(name);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(1);
    shape->setGeometry(geometry);
    setColour(shape, QPalette::WindowText, Qt::black);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shape;
}

} // namespace

TForm_paginas::TForm_paginas(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(u"Form_paginas"_s);
    setWindowTitle(u"Número de páginas a imprimir"_s);
    setWindowIcon(QIcon(u":/pictures/paginas.png"_s));
    setFixedSize(472, 364);
    setFont(uiFont(u"MS Sans Serif", 8));
    fill(this, kBackground);

    Label2 = label(u"Label2"_s, u"Ejemplo:"_s, this);
    Label2->setGeometry(23, 17, 166, 16);
    Label2->setFont(uiFont(u"MS Sans Serif", 10));

    // The example panel, bottom to top: shadow, example, outline.
    Label8 = label(u"Label8"_s, QString(), this);
    Label8->setGeometry(28, 47, 154, 199);
    fill(Label8, Qt::black);
    Label_ej = label(u"Label_ej"_s, QString(), this);
    Label_ej->setGeometry(23, 42, 154, 199);
    Label_ej->setFont(uiFont(u"Arial", 14, true));
    Label_ej->setWordWrap(true);
    fill(Label_ej, Qt::white);
    setColour(Label_ej, QPalette::WindowText, Qt::black);
    Shape2 = shape(u"Shape2"_s, QRect(20, 40, 157, 201), this);

    Label1 = label(u"Label1"_s, u"¿ Cuántas hojas o páginas de cuentas deseas imprimir ?"_s, this);
    Label1->setGeometry(195, 5, 246, 56);
    Label1->setFont(uiFont(u"MS Sans Serif", 12, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    setColour(Label1, QPalette::WindowText, kNavy);

    Edit1 = edit(u"Edit1"_s, QRect(306, 55, 38, 30), 2, this);
    Edit1->setFont(uiFont(u"MS Sans Serif", 14));

    const QFont buttonFont = uiFont(u"MS Sans Serif", 10, true);
    xpButton2 = new GradientButton(u"xpButton2"_s, u"&Cancelar"_s,
                                   {kGreen, QColor(255, 138, 138), QColor(255, 0, 0)}, this);
    xpButton2->setGeometry(190, 105, 123, 41);
    xpButton2->setFont(buttonFont);
    xpButton1 = new GradientButton(u"xpButton1"_s, u"&Ver - Imprimir"_s,
                                   {kGreen, QColor(0, 128, 255), Qt::black}, this);
    xpButton1->setGeometry(314, 105, 145, 41);
    xpButton1->setFont(buttonFont);
    connect(xpButton1, &GradientButton::clicked, this, &TForm_paginas::xpButton1Click);
    connect(xpButton2, &GradientButton::clicked, this, &TForm_paginas::xpButton2Click);

    GroupBox1 = new FlatGroupBox(u"GroupBox1"_s, u" Tamaño zona de impresión  "_s, this);
    GroupBox1->setGeometry(228, 155, 216, 91);
    Label4 = caption(u"Label4"_s, u"Ancho :"_s, QPoint(10, 25), GroupBox1);
    Edit_ancho = edit(u"Edit_ancho"_s, QRect(60, 21, 41, 22), 3, GroupBox1);
    Edit_ancho->setText(u"210"_s);
    Edit_ancho->setEnabled(false);
    Label6 = caption(u"Label6"_s, u"mm"_s, QPoint(105, 25), GroupBox1);
    Label5 = caption(u"Label5"_s, u"Longitud : "_s, QPoint(10, 55), GroupBox1);
    Edit_long = edit(u"Edit_long"_s, QRect(60, 51, 41, 22), 3, GroupBox1);
    Edit_long->setText(u"297"_s);
    Label7 = caption(u"Label7"_s, u"mm"_s, QPoint(105, 55), GroupBox1);
    Shape1 = shape(u"Shape1"_s, QRect(150, 15, 56, 66), GroupBox1);
    fill(Shape1, Qt::white);
    Label3 = label(u"Label3"_s, QString(), GroupBox1);
    Label3->setGeometry(150, 20, 56, 56);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);
    setColour(Label3, QPalette::WindowText, kMaroon);

    GroupBox2 = new FlatGroupBox(
        u"GroupBox2"_s, u" Impresión de soluciones para facilitar la corrección  "_s, this);
    GroupBox2->setGeometry(20, 265, 426, 81);
    GroupBox2->setFont(uiFont(u"MS Sans Serif", 10));
    fill(GroupBox2, kSolutionsBackground);
    RadioButton_soluciones =
        new QRadioButton(u"Imprimir soluciones \"cociente(resto)\" en pie de página"_s, GroupBox2);
    RadioButton_soluciones->setObjectName(u"RadioButton_soluciones"_s);
    RadioButton_soluciones->setGeometry(25, 20, 376, 26);
    RadioButton_soluciones->setChecked(true);
    RadioButton_no_soluciones = new QRadioButton(u"No imprimir soluciones"_s, GroupBox2);
    RadioButton_no_soluciones->setObjectName(u"RadioButton_no_soluciones"_s);
    RadioButton_no_soluciones->setGeometry(25, 50, 156, 17);

    setTabOrder(Edit1, Edit_long);
    setTabOrder(Edit_long, RadioButton_soluciones);
    setTabOrder(RadioButton_soluciones, RadioButton_no_soluciones);
}

void TForm_paginas::FormShow() {
    Label3->setText(u"Papel A4\n210 mm\nx\n297 mm"_s);
    Edit_long->setText(QString::number(parametros().largo_zona / 10));
    Edit1->clear();
    Edit1->setFocus();
    if (const QScreen *where = screen())
        move(where->availableGeometry().center() - rect().center());
}

void TForm_paginas::xpButton1Click() {
    Parameters &p = parametros();
    p.n_paginas = parseInteger(Edit1->text(), 0);
    // The length field holds at most three characters, so times ten cannot overflow.
    if (p.n_paginas != 0)
        p.largo_zona = parseInteger(Edit_long->text(), 297) * 10;
    accept();
}

void TForm_paginas::xpButton2Click() {
    parametros().n_paginas = 0;
    reject();
}

void TForm_paginas::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm_paginas::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        break;
    }
    // On a radio button the access letters work without Alt too, as they do not type anything
    // there; in a text field the letter is text.
    const bool plain =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && qobject_cast<QRadioButton *>(focusWidget())) {
        for (GradientButton *button : {xpButton1, xpButton2}) {
            if (event->key() == button->accessKey()) {
                button->animateClick();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

} // namespace cuentas
