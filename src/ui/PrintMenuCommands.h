#pragma once

#include <functional>
#include <vector>

class QAction;

namespace cuentas {

// What the print menu window presses, handed over by the command holder: its actions, and the
// seeding of the series that showing the window does. The window holds no command of its own.
struct PrintMenuCommands {
    std::vector<QAction *> worksheets; // one per kind, in the order of the kinds
    QAction *designed = nullptr;       // "Divisiones a medida…"
    QAction *practice = nullptr;       // "Practicar en pantalla…"
    QAction *autor = nullptr;
    QAction *version = nullptr;
    std::function<void()> sembrar_aleatorio;
};

} // namespace cuentas
