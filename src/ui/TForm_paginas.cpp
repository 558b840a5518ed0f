#include "ui/TForm_paginas.h"

#include "ui/DialogLook.h"
#include "ui/FlatGroupBox.h"
#include "ui/GradientButton.h"
#include "ui/IntegerText.h"
#include "ui/PageOptionsWidgets.h"
#include "ui/UiFont.h"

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

    const PageOptionsWidgets options = PageOptionsWidgets::make(this);
    Label1 = options.question;
    Label1->setGeometry(195, 5, 246, 56);
    Edit1 = options.count;
    Edit1->setGeometry(306, 55, 38, 30);
    xpButton2 = options.cancel;
    xpButton2->move(190, 105);
    xpButton1 = options.confirm;
    xpButton1->move(314, 105);
    connect(xpButton1, &GradientButton::clicked, this, &TForm_paginas::xpButton1Click);
    connect(xpButton2, &GradientButton::clicked, this, &TForm_paginas::xpButton2Click);
    GroupBox1 = options.zone;
    GroupBox1->move(228, 155);
    Edit_long = options.length;
    Label3 = options.paper;
    GroupBox2 = options.solutions;
    GroupBox2->setGeometry(20, 265, 426, 81);
    RadioButton_soluciones = options.withSolutions;
    RadioButton_no_soluciones = options.withoutSolutions;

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
        m_largo_zona = parseInteger(Edit_long->text(), kLargoZonaA4 / 10) * 10;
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
