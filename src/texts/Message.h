#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace cuentas {

// Every message box of the program goes through here, the windows' and the preview's: the text
// as plain text, never as rich text (a message quotes names and kinds read from files, and
// "<a href=…>" in one must show as those characters, not as a link), an OK button, and the
// application's title ("Tavoleta") as the caption, and what it quotes isolated (isolatedQuotes).
// parent: the window it belongs to, the active
// one when none is given. Returns when the box is closed.
void showMessage(const QString &text, QMessageBox::Icon icon = QMessageBox::NoIcon,
                 QWidget *parent = nullptr);

// Replaces the boxes by a function of the caller's (tests record the messages); an empty hook
// brings the boxes back. Returns the hook it replaces.
using MessageHook = std::function<void(const QString &text, QMessageBox::Icon icon)>;
MessageHook setMessageHook(MessageHook hook);

} // namespace cuentas
