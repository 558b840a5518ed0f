#include "TForm_impresion.h"

#include "AnimatedPicture.h"
#include "Draws.h"
#include "Forms.h"
#include "GradientButton.h"
#include "TForm_menu.h"
#include "UiFont.h"
#include "VerticalLabel.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace cuentas {

namespace {

// Row colours: one-digit, two-digit, three and more digits divisors.
const QColor kGreen(0, 198, 99);
const QColor kBlue(91, 173, 255);
const QColor kOrange(255, 182, 108);

struct ButtonPlace {
    const char16_t *name;
    std::string_view item; // the command it presses, and so its caption
    int left, top, width;
    const QColor *row;
    GradientButton *TForm_impresion::*button;
    void (TForm_impresion::*handler)();
};

const ButtonPlace kButtons[] = {
    {u"xpButton1", "m_dividir_inicio", 47, 50, 250, &kGreen, &TForm_impresion::xpButton1,
     &TForm_impresion::xpButton1Click},
    {u"AdvToolButton1", "m_dividir1cifra", 298, 50, 210, &kGreen, &TForm_impresion::AdvToolButton1,
     &TForm_impresion::AdvToolButton1Click},
    {u"AdvToolButton2", "m_dividir1cifra_dif", 509, 50, 239, &kGreen,
     &TForm_impresion::AdvToolButton2, &TForm_impresion::AdvToolButton2Click},
    {u"AdvToolButton3", "N7", 47, 120, 250, &kBlue, &TForm_impresion::AdvToolButton3,
     &TForm_impresion::AdvToolButton3Click},
    {u"AdvToolButton5", "m_dividir_2cifras", 298, 120, 210, &kBlue,
     &TForm_impresion::AdvToolButton5, &TForm_impresion::AdvToolButton5Click},
    {u"AdvToolButton4", "Divisionespor2cifrasdifcil1", 509, 120, 239, &kBlue,
     &TForm_impresion::AdvToolButton4, &TForm_impresion::AdvToolButton4Click},
    {u"AdvToolButton6", "m_dividir_3cifras", 47, 193, 350, &kOrange,
     &TForm_impresion::AdvToolButton6, &TForm_impresion::AdvToolButton6Click},
    {u"AdvToolButton7", "m_dividir_mas3cifras", 398, 193, 350, &kOrange,
     &TForm_impresion::AdvToolButton7, &TForm_impresion::AdvToolButton7Click},
};

constexpr int kButtonHeight = 50;

QString captionOf(std::string_view item) {
    const std::string_view caption = TForm_menu::kindOf(item).caption;
    return QString::fromUtf8(caption.data(), qsizetype(caption.size()));
}

} // namespace

TForm_impresion::TForm_impresion(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_background(QStringLiteral(":/pictures/pizarra.png")) {
    setObjectName(QStringLiteral("Form_impresion"));
    setWindowTitle(QStringLiteral("   Divisiones. Menú de impresión    "));
    setFixedSize(797, 386);
    setFont(uiFont(u"MS Sans Serif", 8));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    setPalette(palette);
    setAutoFillBackground(true);

    const QFont buttonFont = uiFont(u"MS Sans Serif", 10, true);
    for (const ButtonPlace &place : kButtons) {
        auto *button = new GradientButton(QString::fromUtf16(place.name), captionOf(place.item),
                                          {*place.row}, this);
        button->setGeometry(place.left, place.top, place.width, kButtonHeight);
        button->setFont(buttonFont);
        // The window handles the access letters itself, with or without Alt.
        button->setShortcut(QKeySequence());
        connect(button, &GradientButton::clicked, this, place.handler);
        this->*(place.button) = button;
    }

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

void TForm_impresion::FormShow() {
    sembrar_aleatorio();
}

void TForm_impresion::xpButton1Click() {
    Form_menu->m_dividir_inicio->trigger();
}
void TForm_impresion::AdvToolButton1Click() {
    Form_menu->m_dividir1cifra->trigger();
}
void TForm_impresion::AdvToolButton2Click() {
    Form_menu->m_dividir1cifra_dif->trigger();
}
void TForm_impresion::AdvToolButton3Click() {
    Form_menu->N7->trigger();
}
void TForm_impresion::AdvToolButton4Click() {
    Form_menu->Divisionespor2cifrasdifcil1->trigger();
}
void TForm_impresion::AdvToolButton5Click() {
    Form_menu->m_dividir_2cifras->trigger();
}
void TForm_impresion::AdvToolButton6Click() {
    Form_menu->m_dividir_3cifras->trigger();
}
void TForm_impresion::AdvToolButton7Click() {
    Form_menu->m_dividir_mas3cifras->trigger();
}
void TForm_impresion::LMDLabel1Click() {
    Form_menu->Autor1->trigger();
}
void TForm_impresion::LMDLabel2Click() {
    Form_menu->Versin1->trigger();
}

void TForm_impresion::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_background);
}

void TForm_impresion::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm_impresion::closeEvent(QCloseEvent *event) {
    QWidget::closeEvent(event);
    // A modeless preview left open must not keep the program running.
    QCoreApplication::quit();
}

void TForm_impresion::keyPressEvent(QKeyEvent *event) {
    const auto others =
        event->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier);
    if (others == Qt::NoModifier && !event->isAutoRepeat()) {
        for (const ButtonPlace &place : kButtons) {
            GradientButton *button = this->*(place.button);
            if (event->key() == button->accessKey()) {
                button->animateClick();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace cuentas
