/*
 * Watches from the event loop for a modal dialog and handles it there. The watch must be set
 * before the command that opens the dialog, since exec() holds up the test while its own loop runs
 * the timer.
 */
#include "tests/support/ModalDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace cuentas {

void ModalDialogs::onNext(std::function<void(QWidget *)> f) {
    QTimer::singleShot(0, qApp, [f] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            // Nothing modal yet: it queues itself again and keeps looking until a dialog appears.
            onNext(f);
            return;
        }
        f(modal);
        // f may have closed it already, as onNextMessage() does with accept().
        if (modal->isVisible())
            modal->close();
    });
}

void ModalDialogs::onNextMessage(ShownMessage &into) {
    onNext([&into](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        into.title = box->windowTitle();
        into.text = box->text();
        into.icon = box->icon();
        into.format = box->textFormat();
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            into.okButton = ok->text();
        box->accept();
    });
}

} // namespace cuentas
