/*
 * Passes a message to the installed hook, its text unchanged, or else shows it in a modal box with
 * its quotes isolated.
 */
#include "texts/Message.h"

#include "texts/OutsideText.h"
#include "texts/ProgramTexts.h"

#include <QApplication>

namespace cuentas {

namespace {

MessageHook &hook() {
    static MessageHook current;
    return current;
}

} // namespace

void showMessage(const QString &text, QMessageBox::Icon icon, QWidget *parent) {
    if (hook()) {
        hook()(text, icon);
        return;
    }
    QMessageBox box(icon, kProgramTitle.toString(), isolatedQuotes(text), QMessageBox::Ok,
                    parent ? parent : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

MessageHook setMessageHook(MessageHook replacement) {
    // A moved-from std::function is left unspecified, so the slot must be assigned before it is
    // tested again.
    MessageHook previous = std::move(hook());
    hook() = std::move(replacement);
    return previous;
}

} // namespace cuentas
