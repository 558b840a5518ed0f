#include "UiTestSupport.h"

#include "Forms.h"
#include "GradientButton.h"
#include "Message.h"
#include "Parameters.h"
#include "TForm_paginas.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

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

bool DialogDriver::done() const {
    return m_state == State::Done || (m_state == State::Acted && !Form_paginas->isVisible());
}

void DialogDriver::tick() {
    if (m_state == State::Waiting) {
        if (Form_paginas && Form_paginas->isVisible() &&
            QApplication::activeModalWidget() == Form_paginas) {
            m_state = State::Acted;
            m_clock.restart();
            m_action(*Form_paginas);
        } else if (m_clock.elapsed() > 5000) {
            m_state = State::Done;
            m_timer.stop();
        }
        return;
    }
    if (m_state == State::Acted) {
        if (!Form_paginas->isVisible()) {
            m_state = State::Done;
            m_timer.stop();
        } else if (m_clock.elapsed() > 1000) {
            m_closedByDriver = true;
            Form_paginas->reject();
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
        if (!length.isNull())
            control<QLineEdit>(dialog, "Edit_long")->setText(length);
        control<GradientButton>(dialog, "xpButton1")->click();
    };
}

PreviewRunner PreviewRecorder::runner() {
    return [this](const SheetSettings &settings, PreviewMode mode) {
        calls.append({settings, mode});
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

FormsFixture::FormsFixture()
    : m_forms(std::make_unique<Forms>()) {
    reset();
}

FormsFixture::~FormsFixture() = default;

void FormsFixture::reset() {
    parametros() = Parameters{};
    control<QRadioButton>(*Form_paginas, "RadioButton_soluciones")->setChecked(true);
    preview.calls.clear();
    preview.fails = false;
    Form_menu->setPreviewRunner(preview.runner());
    Form_menu->setPageOptions(Form_paginas);
}

} // namespace cuentas::testing
