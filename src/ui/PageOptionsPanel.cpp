/*
 * Builds the page options over a dialog, fills them from the settings and turns them into an
 * answer. The dialog calls shown() at each showing, lineReadable() and then confirm() when the
 * user accepts, and handleKey() before its own key handling. The choice of solutions is stored as
 * soon as it changes, even if the dialog is then cancelled; the length, Nivel and Fecha are stored
 * by confirm().
 */
#include "ui/PageOptionsPanel.h"

#include "core/NivelFecha.h"
#include "texts/ProgramSettings.h"
#include "ui/DialogLook.h"
#include "ui/GradientButton.h"
#include "ui/IntegerText.h"
#include "ui/UiFont.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

namespace cuentas {

using namespace look;

PageOptionsPanel::PageOptionsPanel(QWidget *dialog, QSize exampleSize,
                                   const std::function<QWidget *(QWidget *panel)> &makeExample)
    : QWidget(dialog) {
    setObjectName(QStringLiteral("PageOptions"));
    // The dialog's size is read here and its object name in load(), so both must be set before the
    // panel is made.
    setGeometry(dialog->rect());

    QLabel *title = label(QStringLiteral("Label2"), QStringLiteral("Ejemplo:"), this);
    title->setGeometry(23, 17, 166, 16);
    title->setFont(uiFont(u"MS Sans Serif", 10));
    // Bottom to top: shadow, example, outline.
    const QRect example(QPoint(23, 42), exampleSize);
    QLabel *shadow = label(QStringLiteral("Label8"), QString(), this);
    shadow->setGeometry(example.translated(5, 5));
    fill(shadow, Qt::black);
    makeExample(this)->setGeometry(example);
    // The outline starts 3 pixels left of the example and 2 above it, and shares its right and
    // bottom edges.
    shape(QStringLiteral("Shape2"), example.adjusted(-3, -2, 0, 0), this);

    m_widgets = PageOptionsWidgets::make(this);
    // Loaded before the connections below, so that filling the fields does not write the settings
    // back.
    load();
    connect(m_widgets.withSolutions, &QRadioButton::toggled, this, [this](bool on) {
        programSettings().setValue(settingsGroup() + QStringLiteral("soluciones"), on);
    });
    // Any edit of the date replaces a complaint left by lineReadable() with the usual hint.
    connect(m_widgets.fecha, &QLineEdit::textChanged, this,
            [this] { m_widgets.fechaNote->setText(PageOptionsWidgets::fechaHint()); });
}

QString PageOptionsPanel::settingsGroup() const {
    // The dialog's object name begins each key, so every dialog remembers its own choices.
    return window()->objectName() + u'/';
}

void PageOptionsPanel::load() {
    const QSettings settings = programSettings();
    const QString group = settingsGroup();
    // Only what the fields could hold: a file edited by hand falls back to the first start's.
    bool ok = false;
    const int length = settings.value(group + QStringLiteral("largo"), kLargoZonaA4).toInt(&ok);
    // The length is in tenths of a millimetre but the field shows whole millimetres, so 2755 is
    // refused: it would show as 275 and lose its last digit.
    if (ok && length >= kMinLargoMm * 10 && length <= kMaxLargoMm * 10 && length % 10 == 0)
        m_largo_zona = length;
    // Only a stored false touches the buttons; otherwise they stay as they were made.
    if (!settings.value(group + QStringLiteral("soluciones"), true).toBool())
        m_widgets.withoutSolutions->setChecked(true);
    const QString nivel = settings.value(group + QStringLiteral("nivel")).toString();
    // Stored texts pass the same parsers as typed ones, and a refused one leaves its field as it
    // was made.
    if (parseNivel(nivel.toStdString()).ok())
        m_widgets.nivel->setText(nivel);
    const QString fecha = settings.value(group + QStringLiteral("fecha")).toString();
    if (parseFecha(fecha.toStdString(), today()).ok())
        m_widgets.fecha->setText(fecha);
}

// To be asked before confirm(), which puts an empty string in the answer when the date gives no
// value.
bool PageOptionsPanel::lineReadable() {
    const Parsed<std::string> fecha = parseFecha(m_widgets.fecha->text().toStdString(), today());
    m_widgets.fechaNote->setText(fecha.ok() ? PageOptionsWidgets::fechaHint()
                                            : QStringLiteral("No es una fecha: escríbela como "
                                                             "31/12/2026, o hoy."));
    return fecha.ok();
}

void PageOptionsPanel::shown() {
    m_widgets.paper->setText(PageOptionsWidgets::paperText());
    // Taken from the last confirmed length, so a length typed and then cancelled is dropped.
    m_widgets.length->setText(QString::number(m_largo_zona / 10));
    m_widgets.count->clear();
    m_widgets.count->setFocus();
    QWidget *dialog = window();
    if (const QScreen *where = dialog->screen())
        dialog->move(where->availableGeometry().center() - dialog->rect().center());
}

std::optional<PageAnswer> PageOptionsPanel::confirm() {
    const int32_t n_paginas = parseInteger(m_widgets.count->text(), 0);
    // Leaves before anything is kept or written to the settings.
    if (n_paginas == 0)
        return std::nullopt;
    // The length field holds at most three characters, so times ten cannot overflow.
    m_largo_zona = parseInteger(m_widgets.length->text(), kLargoZonaA4 / 10) * 10;
    const Parsed<std::string> nivel = parseNivel(m_widgets.nivel->text().toStdString());
    const Parsed<std::string> fecha = parseFecha(m_widgets.fecha->text().toStdString(), today());
    QSettings settings = programSettings();
    const QString group = settingsGroup();
    settings.setValue(group + QStringLiteral("largo"), m_largo_zona);
    // The typed text is stored, not what it was parsed to, so a date given as "hoy" is read again
    // against the current day next time. The answer carries the parsed values.
    settings.setValue(group + QStringLiteral("nivel"), m_widgets.nivel->text().trimmed());
    settings.setValue(group + QStringLiteral("fecha"), m_widgets.fecha->text().trimmed());
    return PageAnswer{n_paginas, m_largo_zona, m_widgets.withSolutions->isChecked(),
                      nivel.value.value_or(std::string()), fecha.value.value_or(std::string())};
}

bool PageOptionsPanel::handleKey(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    // Return and the keypad's Enter are separate keys. Taking all three here keeps them from
    // QDialog, which would press the default button or close the dialog.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return true;
    default:
        break;
    }
    // Shift is let through, as key() is the same for a small letter and a capital; combinations
    // with Ctrl, Alt or Meta are left to others.
    const bool plain =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // In a text field the same letter is typing, so the focus decides.
    if (plain && qobject_cast<QRadioButton *>(window()->focusWidget())) {
        for (GradientButton *button : {m_widgets.confirm, m_widgets.cancel}) {
            if (event->key() == button->accessKey() && button->isEnabled()) {
                // Shows the button going down and then clicks it, as the mouse would. A disabled
                // button is passed over, and its letter goes back to the dialog as not handled.
                button->animateClick();
                return true;
            }
        }
    }
    return false;
}

} // namespace cuentas
