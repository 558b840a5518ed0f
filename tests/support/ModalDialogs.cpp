#include "tests/support/ModalDialogs.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace cuentas {

void ModalDialogs::onNext(std::function<void(QWidget *)> f) {
    QTimer::singleShot(0, qApp, [f] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            onNext(f);
            return;
        }
        f(modal);
        if (modal->isVisible())
            modal->close();
    });
}

} // namespace cuentas
