#pragma once

#include "core/SheetSettings.h"
#include "ui/Application.h"
#include "ui/KindWindows.h"
#include "ui/TForm_menu.h"

#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace cuentas {

class DesignedSheetDialog;
class Forms;
class TForm_impresion;
class TForm_paginas;

namespace testing {

// Runs a test object under the program's own application object (title, translations, fonts,
// style, error display).
#define CUENTAS_UI_TEST_MAIN(TestObject)                                                           \
    int main(int argc, char **argv) {                                                              \
        cuentas::Application app(argc, argv);                                                      \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// A control of a window by its objectName(); a missing one stops the test run with its name.
template <class Control = QWidget> Control *control(const QWidget &window, const char *name) {
    auto *found = window.findChild<Control *>(QLatin1String(name));
    if (!found)
        qFatal("%s has no control %s of that type", qPrintable(window.objectName()), name);
    return found;
}

// Acts on the page options dialog once a command shows it modally, then waits for it to close.
// A dialog still open a second after the action, or one that never shows, is closed (rejected)
// so that exec() cannot hang the test; closedByDriver() tells.
class DialogDriver : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void(TForm_paginas &dialog)>;

    explicit DialogDriver(Action action);
    ~DialogDriver() override;

    bool acted() const { return m_state != State::Waiting; }
    // Acted and the dialog closed again, or gave up waiting for it.
    bool done() const;
    bool closedByDriver() const { return m_closedByDriver; }

private:
    enum class State { Waiting, Acted, Done };
    void tick();

    Action m_action;
    QPointer<TForm_paginas> m_dialog;
    State m_state = State::Waiting;
    bool m_closedByDriver = false;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

// The kind a menu item runs ("m_dividir1cifra"); the test stops for any other name.
const WorksheetKind &kindOfItem(std::string_view item);

// What the dialog is to do.
DialogDriver::Action cancelDialog();
DialogDriver::Action confirmDialog(const QString &count, const QString &length = QString());

// The preview seam's fake: records every call, with the settings the request makes; throws
// while `fails` is set.
struct PreviewCall {
    WorksheetRequest request;
    SheetSettings settings;
    PreviewMode mode;
};
class PreviewRecorder {
public:
    PreviewRunner runner();
    QList<PreviewCall> calls;
    bool fails = false;
};

// Takes every message instead of showing a box, while it lives.
struct Message {
    QString text;
    QMessageBox::Icon icon;
};
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    QList<Message> messages;
};

// The three forms, the dialog's choice as at start, with a recording preview.
// The program's windows as it starts, with settings of their own in a folder that goes with the
// fixture: what one test run confirms never reaches the user's settings or the next run.
class FormsFixture {
public:
    FormsFixture();
    ~FormsFixture();
    void reset();
    PreviewRecorder preview;
    int practiceOpened = 0; // times the practice window was asked for

    TForm_impresion *impresion() const;
    TForm_menu *menu() const;
    TForm_paginas *paginas() const;
    DesignedSheetDialog &medida() const;
    // The command holder's item of a kind ("m_dividir1cifra").
    QAction *item(const char *name) const;

private:
    QTemporaryDir m_settings;
    std::unique_ptr<Forms> m_forms;
};

} // namespace testing
} // namespace cuentas
