#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace cuentas {

// Every message box of the program goes through here: the text as plain text, an OK button, and
// the application's title ("Tavoleta") as the caption. Returns when the box is closed.
void showMessage(const QString &text, QMessageBox::Icon icon = QMessageBox::NoIcon);

// Replaces the boxes by a function of the caller's (tests record the messages); an empty hook
// brings the boxes back. Returns the hook it replaces.
using MessageHook = std::function<void(const QString &text, QMessageBox::Icon icon)>;
MessageHook setMessageHook(MessageHook hook);

} // namespace cuentas
