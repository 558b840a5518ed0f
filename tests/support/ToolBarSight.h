#pragma once

class QWidget;

namespace cuentas {

// Whether every command of a preview's tool bar is in sight, none behind the bar's "»".
class ToolBarSight {
public:
    static bool allInSight(QWidget &window);
};

} // namespace cuentas
