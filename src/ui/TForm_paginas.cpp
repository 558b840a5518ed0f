#include "TForm_paginas.h"

#include "DialogLook.h"
#include "FlatGroupBox.h"
#include "GradientButton.h"
#include "IntegerText.h"
#include "UiFont.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

namespace cuentas {

namespace {

using namespace look;

// Takes points off a label's font for as long as it lives, whatever way the scope is left.
class SmallerFont {
public:
    SmallerFont(QLabel *label, int points)
        : m_label(label)
        , m_points(points) {
        resize(-m_points);
    }
    ~SmallerFont() { resize(m_points); }
    SmallerFont(const SmallerFont &) = delete;
    SmallerFont &operator=(const SmallerFont &) = delete;

private:
    void resize(int by) {
        if (by == 0)
            return;
        QFont font = m_label->font();
        font.setPointSize(font.pointSize() + by);
        m_label->setFont(font);
    }

    QLabel *m_label;
    int m_points;
};

} // namespace

TForm_paginas::TForm_paginas(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form_paginas"));
    setWindowTitle(QStringLiteral("Número de páginas a imprimir"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/paginas.png")));
    setFixedSize(472, 364);
    setFont(uiFont(u"MS Sans Serif", 8));
    fill(this, kBackground);

    Label2 = label(QStringLiteral("Label2"), QStringLiteral("Ejemplo:"), this);
    Label2->setGeometry(23, 17, 166, 16);
    Label2->setFont(uiFont(u"MS Sans Serif", 10));

    // The example panel, bottom to top: shadow, example, outline.
    Label8 = label(QStringLiteral("Label8"), QString(), this);
    Label8->setGeometry(28, 47, 154, 199);
    fill(Label8, Qt::black);
    Label_ej = label(QStringLiteral("Label_ej"), QString(), this);
    Label_ej->setGeometry(23, 42, 154, 199);
    Label_ej->setFont(uiFont(u"Arial", 14, true));
    Label_ej->setWordWrap(true);
    fill(Label_ej, Qt::white);
    setColour(Label_ej, QPalette::WindowText, Qt::black);
    Shape2 = shape(QStringLiteral("Shape2"), QRect(20, 40, 157, 201), this);

    Label1 = label(QStringLiteral("Label1"),
                   QStringLiteral("¿ Cuántas hojas o páginas de cuentas deseas imprimir ?"), this);
    Label1->setGeometry(195, 5, 246, 56);
    Label1->setFont(uiFont(u"MS Sans Serif", 12, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    setColour(Label1, QPalette::WindowText, kNavy);

    Edit1 = edit(QStringLiteral("Edit1"), QRect(306, 55, 38, 30), 2, this);
    Edit1->setFont(uiFont(u"MS Sans Serif", 14));

    const QFont buttonFont = uiFont(u"MS Sans Serif", 10, true);
    xpButton2 = new GradientButton(QStringLiteral("xpButton2"), QStringLiteral("&Cancelar"),
                                   {kGreen, QColor(255, 138, 138), QColor(255, 0, 0)}, this);
    xpButton2->setGeometry(190, 105, 123, 41);
    xpButton2->setFont(buttonFont);
    xpButton1 = new GradientButton(QStringLiteral("xpButton1"), QStringLiteral("&Ver - Imprimir"),
                                   {kGreen, QColor(0, 128, 255), Qt::black}, this);
    xpButton1->setGeometry(314, 105, 145, 41);
    xpButton1->setFont(buttonFont);
    connect(xpButton1, &GradientButton::clicked, this, &TForm_paginas::xpButton1Click);
    connect(xpButton2, &GradientButton::clicked, this, &TForm_paginas::xpButton2Click);

    GroupBox1 = new FlatGroupBox(QStringLiteral("GroupBox1"),
                                 QStringLiteral(" Tamaño zona de impresión  "), this);
    GroupBox1->setGeometry(228, 155, 216, 91);
    Label4 =
        caption(QStringLiteral("Label4"), QStringLiteral("Ancho :"), QPoint(10, 25), GroupBox1);
    Edit_ancho = edit(QStringLiteral("Edit_ancho"), QRect(60, 21, 41, 22), 3, GroupBox1);
    Edit_ancho->setText(QStringLiteral("210"));
    Edit_ancho->setEnabled(false);
    Label6 = caption(QStringLiteral("Label6"), QStringLiteral("mm"), QPoint(105, 25), GroupBox1);
    Label5 =
        caption(QStringLiteral("Label5"), QStringLiteral("Longitud : "), QPoint(10, 55), GroupBox1);
    Edit_long = edit(QStringLiteral("Edit_long"), QRect(60, 51, 41, 22), 3, GroupBox1);
    Edit_long->setText(QStringLiteral("297"));
    Label7 = caption(QStringLiteral("Label7"), QStringLiteral("mm"), QPoint(105, 55), GroupBox1);
    Shape1 = shape(QStringLiteral("Shape1"), QRect(150, 15, 56, 66), GroupBox1);
    fill(Shape1, Qt::white);
    Label3 = label(QStringLiteral("Label3"), QString(), GroupBox1);
    Label3->setGeometry(150, 20, 56, 56);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);
    setColour(Label3, QPalette::WindowText, kMaroon);

    GroupBox2 = new FlatGroupBox(
        QStringLiteral("GroupBox2"),
        QStringLiteral(" Impresión de soluciones para facilitar la corrección  "), this);
    GroupBox2->setGeometry(20, 265, 426, 81);
    GroupBox2->setFont(uiFont(u"MS Sans Serif", 10));
    fill(GroupBox2, kSolutionsBackground);
    RadioButton_soluciones = new QRadioButton(
        QStringLiteral("Imprimir soluciones \"cociente(resto)\" en pie de página"), GroupBox2);
    RadioButton_soluciones->setObjectName(QStringLiteral("RadioButton_soluciones"));
    RadioButton_soluciones->setGeometry(25, 20, 376, 26);
    RadioButton_soluciones->setChecked(true);
    RadioButton_no_soluciones =
        new QRadioButton(QStringLiteral("No imprimir soluciones"), GroupBox2);
    RadioButton_no_soluciones->setObjectName(QStringLiteral("RadioButton_no_soluciones"));
    RadioButton_no_soluciones->setGeometry(25, 50, 156, 17);

    setTabOrder(Edit1, Edit_long);
    setTabOrder(Edit_long, RadioButton_soluciones);
    setTabOrder(RadioButton_soluciones, RadioButton_no_soluciones);
}

std::optional<PageAnswer> TForm_paginas::ask(const PageExample &example) {
    Label_ej->setText(example.text);
    m_answer.reset();
    int result = Rejected;
    {
        const SmallerFont smaller(Label_ej, example.smallerBy);
        result = exec();
    }
    if (result != Accepted)
        return std::nullopt;
    return m_answer;
}

void TForm_paginas::FormShow() {
    Label3->setText(QStringLiteral("Papel A4\n210 mm\nx\n297 mm"));
    Edit_long->setText(QString::number(m_largo_zona / 10));
    Edit1->clear();
    Edit1->setFocus();
    if (const QScreen *where = screen())
        move(where->availableGeometry().center() - rect().center());
}

void TForm_paginas::xpButton1Click() {
    const int32_t n_paginas = parseInteger(Edit1->text(), 0);
    // A count of 0 is nothing to make, and the length is not taken either. The length field holds
    // at most three characters, so times ten cannot overflow.
    if (n_paginas != 0) {
        m_largo_zona = parseInteger(Edit_long->text(), 297) * 10;
        m_answer = PageAnswer{n_paginas, m_largo_zona, RadioButton_soluciones->isChecked()};
    }
    accept();
}

void TForm_paginas::xpButton2Click() {
    m_answer.reset();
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
