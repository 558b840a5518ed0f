/*
 * Shows a message in a modal box, or passes it to one replaceable hook shared by the whole
 * program.
 */
#include "Message.h"

#include "Application.h"

namespace cuentas {

namespace {

MessageHook &hook() {
    static MessageHook current;
    return current;
}

} // namespace

void showMessage(const QString &text, QMessageBox::Icon icon) {
    if (hook()) {
        hook()(text, icon);
        return;
    }
    QMessageBox box(icon, QString::fromLatin1(Application::kTitle), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    // Left to itself, the box would render text that looks like HTML as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

MessageHook setMessageHook(MessageHook replacement) {
    MessageHook previous = std::move(hook());
    hook() = std::move(replacement);
    return previous;
}

} // namespace cuentas
