#pragma once

#include <functional>

class QWidget;

namespace cuentas {

// Drives the modal dialogs that a command opens while the test waits in its exec().
class ModalDialogs {
public:
    // Runs f on the next modal dialog to appear, then closes the dialog if f left it open, so
    // that exec() returns whatever f found.
    static void onNext(std::function<void(QWidget *)> f);
};

} // namespace cuentas
