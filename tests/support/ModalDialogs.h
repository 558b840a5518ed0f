#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace cuentas {

// What a message box said, read as it appeared.
struct ShownMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QString okButton; // the text of its Aceptar button, if it has one
};

// Drives the modal dialogs that a command opens while the test waits in its exec().
class ModalDialogs {
public:
    // Runs f on the next modal dialog to appear, then closes the dialog if f left it open, so
    // that exec() returns whatever f found.
    static void onNext(std::function<void(QWidget *)> f);
    // Reads the next modal dialog into `into` if it is a message box, and accepts it; `into`
    // must outlive the dialog. Anything else is closed and leaves `into` as it was.
    static void onNextMessage(ShownMessage &into);
};

} // namespace cuentas
