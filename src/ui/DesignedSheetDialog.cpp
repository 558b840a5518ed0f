/*
 * Asks a teacher for a choice of divisions and page options, with examples that follow what is
 * typed. The constructor builds the controls and ties their changes to refresh, which parses the
 * whole choice, draws the examples, shows a reason or a notice and enables the confirm button. A
 * call to ask runs the dialog: showEvent puts back the last saved choice, and confirm checks it
 * once more and leaves the answer in m_answer. The methods typed and showTyped carry the choice
 * between controls and TypedChoices, so a new control needs its line in both.
 */
#include "ui/DesignedSheetDialog.h"

#include "core/DesignedDraw.h"
#include "core/RepeatNotice.h"
#include "texts/OutsideText.h"
#include "ui/ChoiceSettings.h"
#include "ui/DialogLook.h"
#include "ui/DivisionExample.h"
#include "ui/FlatGroupBox.h"
#include "ui/GradientButton.h"
#include "ui/IntegerText.h"
#include "ui/PageOptionsPanel.h"
#include "ui/TForm_paginas.h"
#include "ui/UiFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <chrono>

namespace cuentas {

namespace {

using namespace look;

// How many sample divisions refresh draws for the example.
constexpr int kExampleProblems = 3;
// The rows of decimals take this much more room than the dialog had before them.
constexpr int kDecimalsRoom = 56;

// Radio buttons of one parent exclude one another: each question gets a plain holder of its own.
QWidget *holder(const QString &name, const QRect &geometry, QWidget *parent) {
    // The parent deletes the holder; positions of the buttons inside it count from its own corner.
    auto *widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

DesignedSheetDialog::DesignedSheetDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | kDialogFrame) {
    // The room for decimals is added to the dialog's height, to the choices box's and to the
    // position of what lies under them; a change to the layout has to keep these in step.
    setUpDialog(this, QStringLiteral("Form_medida"), QStringLiteral("Divisiones a medida"),
                QSize(660, 440 + kDecimalsRoom + TForm_paginas::kLineRow));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/paginas.png")));
    // Taken once per dialog object; refresh starts a new stream from it each time.
    m_exampleSeed = static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count());

    // The callback makes the example as a child of the panel it is given and keeps the pointer,
    // since refresh fills it later.
    m_panel = new PageOptionsPanel(this, QSize(174, 219), [this](QWidget *panel) {
        m_example = new DivisionExample(QStringLiteral("Example"), panel);
        return m_example;
    });

    // Creates the controls that the tab order and the connections below use, so it has to come
    // before them.
    buildChoices();
    placePageOptions();

    // Each call starts from the widget where the previous one ended. A control put between two
    // others needs the call that joins them split into two, or the chain breaks.
    setTabOrder(m_byFigures, m_divisorFigures);
    setTabOrder(m_divisorFigures, m_byList);
    setTabOrder(m_byList, m_divisorList);
    setTabOrder(m_divisorList, m_dividendFigures);
    setTabOrder(m_dividendFigures, m_exactas);
    setTabOrder(m_exactas, m_conResto);
    setTabOrder(m_conResto, m_mezcladas);
    setTabOrder(m_mezcladas, m_ceros);
    setTabOrder(m_ceros, m_lugarCero);
    setTabOrder(m_lugarCero, m_dividendDecimals);
    setTabOrder(m_dividendDecimals, m_divisorDecimals);
    setTabOrder(m_divisorDecimals, m_quotientDecimals);
    const PageOptionsWidgets &options = m_panel->widgets();
    setTabOrder(m_quotientDecimals, options.count);
    setTabOrder(options.count, options.length);
    setTabOrder(options.length, options.withSolutions);
    setTabOrder(options.withSolutions, options.withoutSolutions);
    setTabOrder(options.withoutSolutions, options.nivel);
    setTabOrder(options.nivel, options.fecha);

    for (QLineEdit *field : {m_divisorFigures, m_divisorList, m_dividendFigures})
        connect(field, &QLineEdit::textChanged, this, &DesignedSheetDialog::refresh);
    // Moving from one radio button to another toggles both, so refresh runs twice; it reads the
    // controls afresh, so the second run gives the same result.
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             m_byFigures, m_byList, m_exactas, m_conResto, m_mezcladas, m_ceros})
        connect(button, &QAbstractButton::toggled, this, &DesignedSheetDialog::refresh);
    for (QSpinBox *box : {m_dividendDecimals, m_divisorDecimals})
        connect(box, &QSpinBox::valueChanged, this, &DesignedSheetDialog::refresh);
    connect(m_quotientDecimals, &QComboBox::currentIndexChanged, this,
            &DesignedSheetDialog::refresh);
    connect(m_lugarCero, &QComboBox::currentIndexChanged, this, &DesignedSheetDialog::refresh);
    // How many divisions the sheets hold: the count and the length.
    for (QLineEdit *field : {options.count, options.length})
        connect(field, &QLineEdit::textChanged, this, &DesignedSheetDialog::refresh);
}

// Lays out the box of choices with fixed positions relative to the box. The controls stay without
// values here: showTyped sets them each time the dialog opens.
void DesignedSheetDialog::buildChoices() {
    m_choicesBox = new FlatGroupBox(QStringLiteral("GroupBox_divisiones"),
                                    QStringLiteral(" ¿Qué divisiones quieres?  "), this);
    m_choicesBox->setGeometry(215, 10, 425, 251 + kDecimalsRoom);
    m_choicesBox->setFont(uiFont(u"MS Sans Serif", 10));
    const QFont navy = uiFont(u"MS Sans Serif", 10, true);

    // The label is measured again with the navy font it gets here, so that its text is not cut
    // off.
    auto heading = [&](QLabel *label) {
        label->setFont(navy);
        label->resize(QFontMetrics(navy).horizontalAdvance(label->text()) + 8,
                      QFontMetrics(navy).height());
        setColour(label, QPalette::WindowText, kNavy);
    };
    heading(caption(QStringLiteral("Label_divisores"), QStringLiteral("Divisores:"), QPoint(12, 24),
                    m_choicesBox));
    // The buttons line up with fields outside the holder: the first at 42 + 2 = 44 beside the
    // field at 43, the second at 42 + 32 = 74 beside the list at 73.
    QWidget *which = holder(QStringLiteral("Divisores"), QRect(12, 42, 130, 60), m_choicesBox);
    m_byFigures = radio(QStringLiteral("RadioButton_cifras"), QStringLiteral("&por cifras:"),
                        QRect(0, 2, 125, 22), which);
    m_byList = radio(QStringLiteral("RadioButton_lista"), QStringLiteral("&lista:"),
                     QRect(0, 32, 125, 22), which);
    m_divisorFigures =
        edit(QStringLiteral("Edit_cifras_divisor"), QRect(145, 43, 30, 22), 1, m_choicesBox);
    caption(QStringLiteral("Label_cifras_divisor"), QStringLiteral("(de 1 a 5)"), QPoint(182, 46),
            m_choicesBox);
    m_divisorList =
        edit(QStringLiteral("Edit_divisores"), QRect(145, 73, 160, 22), 200, m_choicesBox);
    caption(QStringLiteral("Label_lista"), QStringLiteral("como 7, 2-9\no 3, 6, 9"),
            QPoint(312, 70), m_choicesBox);

    QLabel *dividend =
        caption(QStringLiteral("Label_dividendo"), QStringLiteral("Cifras del &dividendo:"),
                QPoint(12, 114), m_choicesBox);
    dividend->setTextFormat(Qt::AutoText);
    heading(dividend);
    m_dividendFigures =
        edit(QStringLiteral("Edit_cifras_dividendo"), QRect(190, 111, 40, 22), 3, m_choicesBox);
    // Alt+D, from the caption's mnemonic, moves the focus to this field.
    dividend->setBuddy(m_dividendFigures);
    caption(QStringLiteral("Label_cifras_dividendo"), QStringLiteral("como 4 o 3-5 (de 1 a 9)"),
            QPoint(237, 114), m_choicesBox);

    heading(caption(QStringLiteral("Label_restos"), QStringLiteral("Restos:"), QPoint(12, 148),
                    m_choicesBox));
    QWidget *remainders = holder(QStringLiteral("Restos"), QRect(90, 144, 330, 26), m_choicesBox);
    m_exactas = radio(QStringLiteral("RadioButton_exactas"), QStringLiteral("&exactas"),
                      QRect(0, 2, 90, 22), remainders);
    m_conResto = radio(QStringLiteral("RadioButton_con_resto"), QStringLiteral("con &resto"),
                       QRect(95, 2, 100, 22), remainders);
    m_mezcladas = radio(QStringLiteral("RadioButton_mezcladas"), QStringLiteral("&mezcladas"),
                        QRect(200, 2, 110, 22), remainders);

    m_ceros = new QCheckBox(QStringLiteral("con ceros en el c&ociente"), m_choicesBox);
    m_ceros->setObjectName(QStringLiteral("CheckBox_ceros"));
    m_ceros->setGeometry(12, 178, 200, 22);
    m_lugarCero = new QComboBox(m_choicesBox);
    m_lugarCero->setObjectName(QStringLiteral("Combo_lugar_cero"));
    m_lugarCero->setAccessibleName(QStringLiteral("Dónde va el cero"));
    m_lugarCero->setGeometry(215, 177, 200, 24);
    // The enum value travels as the item's data, which typed and showTyped use, so these items may
    // change order without changing the choice.
    m_lugarCero->addItem(QStringLiteral("en cualquier sitio"), int(LugarCero::Cualquiera));
    m_lugarCero->addItem(QStringLiteral("en medio, como 1046"), int(LugarCero::EnMedio));
    m_lugarCero->addItem(QStringLiteral("al final, como 170"), int(LugarCero::AlFinal));

    buildDecimals();

    m_reason = label(QStringLiteral("Label_motivo"), QString(), m_choicesBox);
    m_reason->setGeometry(12, 206 + kDecimalsRoom, 405, kReasonHeight);
    // Wrapping also lets heightForWidth in fitReason answer for more than one line.
    m_reason->setWordWrap(true);
    m_reason->setFont(uiFont(u"MS Sans Serif", 10, true));
    setColour(m_reason, QPalette::WindowText, kMaroon);
}

// Decimals for 5º and 6º: of the dividend, of the divisor, and how far the quotient is taken.
void DesignedSheetDialog::buildDecimals() {
    const QFont navy = uiFont(u"MS Sans Serif", 10, true);
    QLabel *heading = caption(QStringLiteral("Label_decimales"), QStringLiteral("Decimales:"),
                              QPoint(12, 210), m_choicesBox);
    heading->setFont(navy);
    heading->resize(QFontMetrics(navy).horizontalAdvance(heading->text()) + 8,
                    QFontMetrics(navy).height());
    setColour(heading, QPalette::WindowText, kNavy);

    // Makes a caption and a spin box from 0 to the given most. The box starts 4 pixels after the
    // caption's own width, so a caption 60 wide at 100 puts it at 164.
    auto spin = [&](const QString &name, const QString &text, int x, int most) {
        QLabel *label =
            caption(name + QStringLiteral("_label"), text, QPoint(x, 210), m_choicesBox);
        label->setTextFormat(Qt::AutoText);
        auto *box = new QSpinBox(m_choicesBox);
        box->setObjectName(name);
        // The range also clamps what showTyped sets.
        box->setRange(0, most);
        box->setGeometry(x + label->sizeHint().width() + 4, 206, 38, 22);
        label->setBuddy(box);
        return box;
    };
    m_dividendDecimals = spin(QStringLiteral("SpinBox_decimales_dividendo"),
                              QStringLiteral("dividendo"), 100, kMaxDividendDecimals);
    m_divisorDecimals = spin(QStringLiteral("SpinBox_decimales_divisor"),
                             QStringLiteral("div&isor"), 215, kMaxDivisorDecimals);
    caption(QStringLiteral("Label_cociente"), QStringLiteral("cocien&te:"), QPoint(12, 238),
            m_choicesBox)
        ->setTextFormat(Qt::AutoText);
    m_quotientDecimals = new QComboBox(m_choicesBox);
    m_quotientDecimals->setObjectName(QStringLiteral("ComboBox_decimales_cociente"));
    // The index itself is the number of decimals: 0 follows the dividend, 1 is tenths, 2
    // hundredths and 3 thousandths. These items must keep their order, as typed and showTyped use
    // the index directly.
    m_quotientDecimals->addItems(
        {QStringLiteral("los del dividendo"), QStringLiteral("hasta las décimas"),
         QStringLiteral("hasta las centésimas"), QStringLiteral("hasta las milésimas")});
    m_quotientDecimals->setGeometry(100, 234, 150, 24);
    // A list of decimal divisors is separated by semicolons, as the comma is the decimal one.
    caption(QStringLiteral("Label_lista_decimales"),
            QStringLiteral("lista con coma, con ;\ncomo 0,5; 1,5; 2,5"), QPoint(262, 231),
            m_choicesBox);
    // Found again by name because the caption was made before its combo box and its pointer was
    // not kept. The two names must match, or findChild returns null here.
    m_choicesBox->findChild<QLabel *>(QStringLiteral("Label_cociente"))
        ->setBuddy(m_quotientDecimals);
}

// Places the panel's widgets below the choices box and connects its two buttons. They belong to
// the panel, so their positions count from the panel's corner, and fitReason can later move them
// with the reason's height.
void DesignedSheetDialog::placePageOptions() {
    const PageOptionsWidgets &options = m_panel->widgets();
    options.question->setGeometry(20, 275 + kDecimalsRoom, 260, 46);
    options.count->setGeometry(288, 280 + kDecimalsRoom, 38, 30);
    options.cancel->move(350, 275 + kDecimalsRoom);
    options.confirm->move(474, 275 + kDecimalsRoom);
    connect(options.confirm, &GradientButton::clicked, this, &DesignedSheetDialog::confirm);
    connect(options.cancel, &GradientButton::clicked, this, &DesignedSheetDialog::reject);
    options.zone->move(20, 332 + kDecimalsRoom);
    options.solutions->setGeometry(250, 332 + kDecimalsRoom, 390, 91);
    options.withSolutions->setGeometry(12, 22, 372, 26);
    options.withoutSolutions->setGeometry(12, 52, 200, 22);
    options.placeLine(QPoint(20, 436 + kDecimalsRoom));
}

std::optional<DesignedAnswer> DesignedSheetDialog::ask() {
    // Cleared first, so that a cancelled dialog does not return the answer of an earlier call.
    m_answer.reset();
    // Returns only when the dialog closes; by then confirm has filled m_answer, or it is still
    // empty.
    exec();
    return m_answer;
}

// Gathers the controls as they stand, with no checks. Both divisor fields are read whichever way
// is chosen, so the disabled one keeps its text in the choice that is later saved.
TypedChoices DesignedSheetDialog::typed() const {
    TypedChoices typed;
    typed.porCifras = m_byFigures->isChecked();
    typed.cifrasDivisor = m_divisorFigures->text().toStdString();
    typed.divisores = m_divisorList->text().toStdString();
    typed.cifrasDividendo = m_dividendFigures->text().toStdString();
    // With neither of the first two buttons checked the answer is mixed, which also covers no
    // button being checked.
    typed.restos = m_exactas->isChecked()    ? Restos::Exactas
                   : m_conResto->isChecked() ? Restos::ConResto
                                             : Restos::Mezcladas;
    typed.cerosEnCociente = m_ceros->isChecked();
    typed.lugarCero = LugarCero(m_lugarCero->currentData().toInt());
    typed.decimalesDividendo = m_dividendDecimals->value();
    typed.decimalesDivisor = m_divisorDecimals->value();
    typed.decimalesCociente = m_quotientDecimals->currentIndex();
    return typed;
}

QString DesignedSheetDialog::reason() const {
    return m_reason->text();
}

// Sets the controls from a choice without running refresh, so the caller must run it afterwards,
// as showEvent does.
void DesignedSheetDialog::showTyped(const TypedChoices &typed) {
    // Without these, refresh would run after each control and judge a mixture of old and new
    // values. They let go when the method ends.
    const QSignalBlocker blockers[] = {
        QSignalBlocker(m_byFigures),        QSignalBlocker(m_byList),
        QSignalBlocker(m_exactas),          QSignalBlocker(m_conResto),
        QSignalBlocker(m_mezcladas),        QSignalBlocker(m_ceros),
        QSignalBlocker(m_divisorFigures),   QSignalBlocker(m_divisorList),
        QSignalBlocker(m_dividendFigures),  QSignalBlocker(m_lugarCero),
        QSignalBlocker(m_dividendDecimals), QSignalBlocker(m_divisorDecimals),
        QSignalBlocker(m_quotientDecimals)};
    (typed.porCifras ? m_byFigures : m_byList)->setChecked(true);
    m_divisorFigures->setText(QString::fromStdString(typed.cifrasDivisor));
    m_divisorList->setText(QString::fromStdString(typed.divisores));
    m_dividendFigures->setText(QString::fromStdString(typed.cifrasDividendo));
    switch (typed.restos) {
    case Restos::Exactas:
        m_exactas->setChecked(true);
        break;
    case Restos::ConResto:
        m_conResto->setChecked(true);
        break;
    case Restos::Mezcladas:
        m_mezcladas->setChecked(true);
        break;
    }
    m_ceros->setChecked(typed.cerosEnCociente);
    // Looked up by data, the counterpart of currentData in typed.
    m_lugarCero->setCurrentIndex(m_lugarCero->findData(int(typed.lugarCero)));
    m_dividendDecimals->setValue(typed.decimalesDividendo);
    m_divisorDecimals->setValue(typed.decimalesDivisor);
    m_quotientDecimals->setCurrentIndex(typed.decimalesCociente);
}

// Brings the dialog in line with its controls. There are three outcomes: a choice that cannot be
// parsed shows the parser's error, one that can be parsed but not drawn shows the draw's reason,
// and a possible one shows examples and perhaps a notice about repeats.
void DesignedSheetDialog::refresh() {
    // The local name hides the method, hence the explicit this.
    const TypedChoices typed = this->typed();
    m_divisorFigures->setEnabled(typed.porCifras);
    m_divisorList->setEnabled(!typed.porCifras);
    m_lugarCero->setEnabled(typed.cerosEnCociente);

    const Parsed<DivisionChoices> parsed = parseChoices(typed);
    // Text here blocks the confirm button; text in notice is shown but leaves the button enabled.
    std::string why = parsed.error;
    std::string notice;
    std::vector<Problem> problems;
    if (parsed.ok()) {
        const DesignedDraw draw(*parsed.value);
        why = draw.reason();
        // Only a word: the sheets can be made, with some divisions twice.
        const PageOptionsWidgets &options = m_panel->widgets();
        // The length field counts in tens of the unit passed on: 25 typed goes as 250.
        if (draw.possible())
            notice = repeatNotice(draw, parseInteger(options.count->text(), 0),
                                  parseInteger(options.length->text(), kLargoZonaA4 / 10) * 10);
        if (draw.possible()) {
            // The same seed for the whole showing: a choice changed and changed back shows the
            // same example again.
            std::mt19937 stream(m_exampleSeed);
            // The stream moves on with each draw, so the examples come from successive states and
            // not from the seed again.
            for (int i = 0; i < kExampleProblems; ++i)
                problems.push_back(draw.draw(stream));
        }
    }
    // Empty when the choice cannot be used, which takes the old examples away.
    m_example->setProblems(std::move(problems));
    m_reason->setText(isolatedQuotes(QString::fromStdString(why.empty() ? notice : why)));
    // After setText, because it measures the new text.
    fitReason();
    m_panel->widgets().confirm->setEnabled(why.empty());
}

// Works with the difference from the last call. From no extra height, a reason needing 30 more
// moves things down by 30; a next one needing 10 gives a delta of -20 and moves them back up by
// 20; a short one then gives -10 and restores the first layout.
void DesignedSheetDialog::fitReason() {
    // The line has room for two lines of its text; a longer reason makes the dialog taller by
    // what it needs, and the page options under the choices move down with it.
    const int needed = m_reason->heightForWidth(m_reason->width());
    const int extra = std::max(0, needed - kReasonHeight);
    const int delta = extra - m_reasonExtra;
    if (delta == 0)
        return;
    // Taken before the box is resized, since the widgets still stand where the old height put
    // them. With no extra height it is 10 + 251 + 56 - 1 = 316, and the question below starts at
    // 331. The comparison needs the panel's corner to be the dialog's, as each position counts
    // from its own parent.
    const int below = m_choicesBox->geometry().bottom();
    // Direct children only: what lies inside them moves along with them and would otherwise be
    // shifted twice.
    for (QWidget *child : m_panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->y() > below)
            child->move(child->x(), child->y() + delta);
    }
    m_reason->resize(m_reason->width(), kReasonHeight + extra);
    m_choicesBox->resize(m_choicesBox->width(), m_choicesBox->height() + delta);
    // A fixed size keeps the user from resizing the dialog, so each change of height has to set it
    // anew.
    setFixedSize(width(), height() + delta);
    // The panel has to grow too, or its lowest widgets would be clipped at its old edge.
    m_panel->resize(size());
    // Kept as the base of the next delta; without it the shifts would add up.
    m_reasonExtra = extra;
}

// Parses the controls again instead of keeping the result of refresh. A choice that cannot be
// parsed or drawn, or a line that is not readable, leaves the dialog open.
void DesignedSheetDialog::confirm() {
    const TypedChoices typed = this->typed();
    const Parsed<DivisionChoices> parsed = parseChoices(typed);
    if (!parsed.ok() || !DesignedDraw(*parsed.value).possible() || !m_panel->lineReadable())
        return;
    // When the panel gives no page answer, the dialog still closes, m_answer stays empty and the
    // saved choice is not replaced.
    if (const std::optional<PageAnswer> page = m_panel->confirm()) {
        m_answer = DesignedAnswer{*parsed.value, *page};
        ChoiceSettings::save(typed);
    }
    accept();
}

void DesignedSheetDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window returns;
    // loading then would overwrite what was being typed.
    if (event->spontaneous())
        return;
    showTyped(ChoiceSettings::load());
    m_panel->shown();
    // Last, since it reads the choices just set and also the panel's count and length.
    refresh();
}

void DesignedSheetDialog::keyPressEvent(QKeyEvent *event) {
    // The desktop's rules, unlike the page dialog's panel: Enter confirms what the confirm
    // button would, Escape cancels.
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        // Closes with m_answer still empty, so ask returns nothing.
        reject();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        // With the button disabled, Enter is consumed and does nothing; it does not reach
        // QDialog's own handling.
        if (m_panel->widgets().confirm->isEnabled())
            m_panel->widgets().confirm->click();
        return;
    default:
        break;
    }
    // The panel has the first say on other keys, and QDialog gets those it does not handle.
    if (!m_panel->handleKey(event))
        QDialog::keyPressEvent(event);
}

} // namespace cuentas
