#include "ui/TForm_impresion.h"
#include "texts/Utf8.h"

#include "core/WorksheetKinds.h"
#include "ui/AnimatedPicture.h"
#include "ui/DialogLook.h"
#include "ui/GradientButton.h"
#include "ui/KindWindows.h"
#include "ui/UiFont.h"
#include "ui/VerticalLabel.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace cuentas {

namespace {

// Row colours, one for each group of kinds: one-digit, two-digit, three and more digits divisors.
const QColor kRowColours[] = {QColor(0, 198, 99), QColor(91, 173, 255), QColor(255, 182, 108)};

constexpr int kButtonHeight = 50;
// The designed sheets' button, apart from the three groups of kinds.
const QColor kDesignedColour(204, 153, 255);
// The practice button's, yellow as chalk.
const QColor kPracticeColour(255, 226, 110);

} // namespace

TForm_impresion::TForm_impresion(QWidget *parent)
    : QWidget(parent, Qt::Window | look::kDialogFrame)
    , m_background(QStringLiteral(":/pictures/pizarra.png")) {
    look::setUpDialog(this, QStringLiteral("Form_impresion"),
                      QStringLiteral("   Divisiones. Menú de impresión    "), QSize(797, 386),
                      QColor(0, 128, 0));

    const QFont buttonFont = uiFont(u"MS Sans Serif", 10, true);
    const auto kinds = worksheetKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const ButtonPlace &place = kindWindow(kinds[i].id).button;
        auto *button = new GradientButton(fromUtf8(place.name), fromUtf8(kinds[i].caption),
                                          {kRowColours[kinds[i].group]}, this);
        button->setGeometry(place.left, place.top, place.width, kButtonHeight);
        button->setFont(buttonFont);
        // The window handles the access letters itself, with or without Alt.
        button->setShortcut(QKeySequence());
        connect(button, &GradientButton::clicked, this, [this, i] { worksheetClick(i); });
        m_buttons.push_back(button);
    }
    // The two commands beside the kinds', each with a colour of its own.
    auto addCommand = [&](const QString &name, const QString &caption, const QColor &colour,
                          const QRect &place, void (TForm_impresion::*click)()) {
        auto *button = new GradientButton(name, caption, {colour}, this);
        button->setGeometry(place);
        button->setFont(buttonFont);
        button->setShortcut(QKeySequence());
        connect(button, &GradientButton::clicked, this, click);
        m_buttons.push_back(button);
    };
    // In the strip of board left free between the last row and the boy at his desk, clear of
    // the chalk sums on either side and of the bird's cage.
    addCommand(QStringLiteral("AdvToolButton8"), QStringLiteral("Divisiones a &medida\u2026"),
               kDesignedColour, QRect(212, 250, 300, 36), &TForm_impresion::AdvToolButton8Click);
    // In the strip of board above the first row, as wide as the middle button under it and as
    // tall as the board between its frame and that row leaves room for.
    addCommand(QStringLiteral("AdvToolButton9"), QStringLiteral("&Practicar en pantalla\u2026"),
               kPracticeColour, QRect(298, 24, 210, 25), &TForm_impresion::AdvToolButton9Click);

    const QFont labelFont = uiFont(u"Arial", 12);
    LMDLabel1 = new VerticalLabel(QStringLiteral("LMDLabel1"), QStringLiteral("velarmo"),
                                  VerticalLabel::Direction::BottomToTop, this);
    LMDLabel1->setGeometry(3, 70, 20, 221);
    LMDLabel1->setFont(labelFont);
    connect(LMDLabel1, &VerticalLabel::clicked, this, &TForm_impresion::LMDLabel1Click);
    LMDLabel2 = new VerticalLabel(QStringLiteral("LMDLabel2"), QStringLiteral("Más información..."),
                                  VerticalLabel::Direction::TopToBottom, this);
    LMDLabel2->setGeometry(774, 70, 20, 221);
    LMDLabel2->setFont(labelFont);
    connect(LMDLabel2, &VerticalLabel::clicked, this, &TForm_impresion::LMDLabel2Click);

    AdvPicture1 = new AnimatedPicture(QStringLiteral("AdvPicture1"),
                                      QStringLiteral(":/pictures/nino.png"), 3, 220, this);
    AdvPicture1->setGeometry(314, 289, 249, 122);
    AdvPicture2 = new AnimatedPicture(QStringLiteral("AdvPicture2"),
                                      QStringLiteral(":/pictures/pajaro.png"), 8, 160, this);
    AdvPicture2->setGeometry(518, 275, 100, 100);

    if (const QScreen *where = screen())
        move(where->availableGeometry().center() - rect().center());
}

void TForm_impresion::setCommands(PrintMenuCommands commands) {
    if (m_commands.practice)
        removeAction(m_commands.practice);
    m_commands = std::move(commands);
    if (m_commands.practice)
        addAction(m_commands.practice);
}

void TForm_impresion::FormShow() {
    // Calling an empty std::function would throw, so without commands the window just shows and
    // nothing is seeded.
    if (m_commands.sembrar_aleatorio)
        m_commands.sembrar_aleatorio();
}

namespace {

// Lets a click pass without effect while its command has not been handed over.
void trigger(QAction *command) {
    if (command)
        command->trigger();
}

} // namespace

void TForm_impresion::worksheetClick(std::size_t kind) {
    if (kind < m_commands.worksheets.size())
        trigger(m_commands.worksheets[kind]);
}
void TForm_impresion::AdvToolButton8Click() {
    trigger(m_commands.designed);
}
void TForm_impresion::AdvToolButton9Click() {
    trigger(m_commands.practice);
}
void TForm_impresion::LMDLabel1Click() {
    trigger(m_commands.autor);
}
void TForm_impresion::LMDLabel2Click() {
    trigger(m_commands.version);
}

void TForm_impresion::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretches the picture to the whole window whatever its own size, hence the smooth transform.
    painter.drawPixmap(rect(), m_background);
}

void TForm_impresion::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and must not seed the series again.
    if (!event->spontaneous())
        FormShow();
}

void TForm_impresion::closeEvent(QCloseEvent *event) {
    QWidget::closeEvent(event);
    // A modeless preview left open must not keep the program running.
    QCoreApplication::quit();
}

void TForm_impresion::keyPressEvent(QKeyEvent *event) {
    // Alt, Shift and the keypad flag are dropped, so M, Shift+M and Alt+M all press the button
    // with that letter, while Ctrl+M leaves a modifier over and goes to the base class.
    const auto others =
        event->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier);
    if (others == Qt::NoModifier && !event->isAutoRepeat()) {
        for (GradientButton *button : m_buttons) {
            // The first match wins: if two captions shared a letter, the later button could not be
            // reached by key.
            if (event->key() == button->accessKey()) {
                // The click follows after a short visible press, so the handler runs after this
                // function has returned.
                button->animateClick();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace cuentas
