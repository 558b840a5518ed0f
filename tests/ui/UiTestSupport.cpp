/*
 * Lets UI tests run modal dialogs and catch what the forms would do outside them. A DialogDriver
 * is made before the command is triggered, because its timer has to tick inside the dialog's own
 * exec(). The recorders stand in for the preview and the message box by handing over callbacks
 * that point back at them, so they must outlive the use of those callbacks. FormsFixture holds the
 * forms and puts their shared state back in reset().
 */
#include "tests/ui/UiTestSupport.h"

#include "texts/Message.h"
#include "ui/DesignedSheetDialog.h"
#include "ui/Forms.h"
#include "ui/GradientButton.h"
#include "ui/TForm_paginas.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>

#include <stdexcept>

namespace cuentas::testing {

DialogDriver::DialogDriver(Action action)
    : m_action(std::move(action)) {
    connect(&m_timer, &QTimer::timeout, this, &DialogDriver::tick);
    m_timer.start(5);
    m_clock.start();
}

DialogDriver::~DialogDriver() {
    m_timer.stop();
}

// exec() can return before another tick has moved Acted to Done, so a dialog already hidden or
// deleted counts as done.
bool DialogDriver::done() const {
    return m_state == State::Done ||
           (m_state == State::Acted && (!m_dialog || !m_dialog->isVisible()));
}

void DialogDriver::tick() {
    if (m_state == State::Waiting) {
        auto *dialog = qobject_cast<TForm_paginas *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            m_dialog = dialog;
            // The state changes before the action runs: an action that spins the event loop lets
            // tick() in again, and it must not act twice. The clock restarts here too, so the
            // second allowed includes the action's own time.
            m_state = State::Acted;
            m_clock.restart();
            m_action(*dialog);
        } else if (m_clock.elapsed() > 5000) {
            m_state = State::Done;
            m_timer.stop();
        }
        return;
    }
    if (m_state == State::Acted) {
        if (!m_dialog || !m_dialog->isVisible()) {
            m_state = State::Done;
            m_timer.stop();
        } else if (m_clock.elapsed() > 1000) {
            m_closedByDriver = true;
            m_dialog->reject();
            m_state = State::Done;
            m_timer.stop();
        }
    }
}

DialogDriver::Action cancelDialog() {
    return [](TForm_paginas &dialog) {
        control<GradientButton>(dialog, "xpButton2")->click();
    };
}

DialogDriver::Action confirmDialog(const QString &count, const QString &length) {
    return [count, length](TForm_paginas &dialog) {
        control<QLineEdit>(dialog, "Edit1")->setText(count);
        // A null length leaves the field as it is; an empty one that is not null clears it.
        if (!length.isNull())
            control<QLineEdit>(dialog, "Edit_long")->setText(length);
        control<GradientButton>(dialog, "xpButton1")->click();
    };
}

const WorksheetKind &kindOfItem(std::string_view item) {
    for (const KindWindow &window : kindWindows()) {
        if (window.item == item)
            return *findWorksheetKind(window.id);
    }
    // A string_view need not end in a null character, so its size goes along as the precision.
    // qFatal does not return, hence no return value here.
    qFatal("no worksheet kind for the menu item %.*s", int(item.size()), item.data());
}

PreviewRunner PreviewRecorder::runner() {
    return [this](const WorksheetRequest &request, PreviewMode mode) {
        // Recorded before the throw, so a failing preview still shows up in calls.
        calls.append({request, sheetSettings(request), mode});
        if (fails)
            throw std::runtime_error("no printer");
    };
}

MessageRecorder::MessageRecorder() {
    setMessageHook([this](const QString &text, QMessageBox::Icon icon) {
        messages.append({text, icon});
    });
}

MessageRecorder::~MessageRecorder() {
    setMessageHook({});
}

FormsFixture::FormsFixture() {
    // Comes before the forms are made: setPath does not reach QSettings objects that already
    // exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    m_forms = std::make_unique<Forms>();
    reset();
}

// Defaulted here because unique_ptr needs the complete Forms, which the header only declares.
FormsFixture::~FormsFixture() = default;

void FormsFixture::reset() {
    control<QRadioButton>(*paginas(), "RadioButton_soluciones")->setChecked(true);
    preview.calls.clear();
    preview.fails = false;
    // Set again at each reset, since a test may have put another runner in its place.
    menu()->setPreviewRunner(preview.runner());
    practiceOpened = 0;
    menu()->setPracticeRunner([this](const DesignedChoiceSource &) { ++practiceOpened; });
    menu()->setPageOptions(paginas());
    menu()->setDesignedOptions(&m_forms->medida());
}

TForm_impresion *FormsFixture::impresion() const {
    return &m_forms->impresion();
}

TForm_menu *FormsFixture::menu() const {
    return &m_forms->menu();
}

TForm_paginas *FormsFixture::paginas() const {
    return &m_forms->paginas();
}

DesignedSheetDialog &FormsFixture::medida() const {
    return m_forms->medida();
}

QAction *FormsFixture::item(const char *name) const {
    return control<QAction>(*menu(), name);
}

} // namespace cuentas::testing
