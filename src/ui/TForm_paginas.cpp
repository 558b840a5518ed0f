/*
 * Runs the page options as a modal dialog and returns the answer, or nothing when it is cancelled.
 * The constructor places the widgets the panel made; ask() sets the example and blocks in exec()
 * until a button or the close box ends it. The confirm button stores the answer in m_answer, which
 * ask() reads after exec() returns. Reading the fields and handling keys are left to the panel.
 */
#include "ui/TForm_paginas.h"

#include "ui/DialogLook.h"
#include "ui/FlatGroupBox.h"
#include "ui/GradientButton.h"
#include "ui/PageOptionsPanel.h"
#include "ui/UiFont.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace cuentas {

namespace {

using namespace look;

// Takes points off a label's font for as long as it lives, whatever way the scope is left.
class SmallerFont {
public:
    // Shrinks at once, and the destructor adds the same points back: 14 less 2 gives 12, then 14
    // again. The label must outlive this object and have its font set in points.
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
    : QDialog(parent, Qt::Dialog | kDialogFrame) {
    // The page dialog's own 364 pixels and a row under them for the pupil's line.
    setUpDialog(this, QStringLiteral("Form_paginas"),
                QStringLiteral("Número de páginas a imprimir"), QSize(472, 364 + kLineRow));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/paginas.png")));

    m_panel = new PageOptionsPanel(this, QSize(154, 199), [this](QWidget *panel) {
        Label_ej = label(QStringLiteral("Label_ej"), QString(), panel);
        Label_ej->setFont(uiFont(u"Arial", 14, true));
        Label_ej->setWordWrap(true);
        fill(Label_ej, Qt::white);
        setColour(Label_ej, QPalette::WindowText, Qt::black);
        return Label_ej;
    });
    const PageOptionsWidgets &options = m_panel->widgets();
    options.question->setGeometry(195, 5, 246, 56);
    options.count->setGeometry(306, 55, 38, 30);
    options.cancel->move(190, 105);
    options.confirm->move(314, 105);
    connect(options.confirm, &GradientButton::clicked, this, &TForm_paginas::xpButton1Click);
    connect(options.cancel, &GradientButton::clicked, this, &TForm_paginas::xpButton2Click);
    options.zone->move(228, 155);
    options.solutions->setGeometry(20, 265, 426, 81);
    // The solutions box ends at y 346, 265 + 81, so the row starts 10 pixels below it.
    options.placeLine(QPoint(20, 356));

    // Each call puts its second widget right after its first, so the pairs must be chained in this
    // order.
    setTabOrder(options.count, options.length);
    setTabOrder(options.length, options.withSolutions);
    setTabOrder(options.withSolutions, options.withoutSolutions);
    setTabOrder(options.withoutSolutions, options.nivel);
    setTabOrder(options.nivel, options.fecha);
}

std::optional<PageAnswer> TForm_paginas::ask(const PageExample &example) {
    Label_ej->setText(example.text);
    // The dialog is used again for each question, so an earlier answer must not linger.
    m_answer.reset();
    int result = Rejected;
    {
        // The inner scope restores the font before ask() returns; without that, the label would
        // shrink further at each call.
        const SmallerFont smaller(Label_ej, example.smallerBy);
        result = exec();
    }
    if (result != Accepted)
        return std::nullopt;
    return m_answer;
}

void TForm_paginas::FormShow() {
    m_panel->shown();
}

void TForm_paginas::xpButton1Click() {
    // While the pupil's line cannot be read, the dialog stays open and no answer is stored.
    if (!m_panel->lineReadable())
        return;
    m_answer = m_panel->confirm();
    accept();
}

void TForm_paginas::xpButton2Click() {
    m_answer.reset();
    reject();
}

void TForm_paginas::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored, and
    // must not run the panel's showing step again.
    if (!event->spontaneous())
        FormShow();
}

void TForm_paginas::keyPressEvent(QKeyEvent *event) {
    if (!m_panel->handleKey(event))
        QDialog::keyPressEvent(event);
}

} // namespace cuentas
