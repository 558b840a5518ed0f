/*
 * Looks for a window's "previewTools" bar and tells whether its commands are shown whole, first by
 * the bar's overflow button and then by the place of each command's widget.
 */
#include "tests/support/ToolBarSight.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>
#include <QToolButton>

namespace cuentas {

bool ToolBarSight::allInSight(QWidget &window) {
    auto *bar = window.findChild<QToolBar *>(QStringLiteral("previewTools"));
    QCoreApplication::processEvents(); // the tool bar lays itself out on a posted event
    const auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    if (more && more->isVisible())
        return false;
    // Separators, hidden commands and commands without a widget do not count; a visible widget
    // that crosses the bar's edge fails.
    for (QAction *command : bar->actions()) {
        QWidget *widget = bar->widgetForAction(command);
        if (!command->isSeparator() && command->isVisible() && widget &&
            (!widget->isVisible() || !bar->rect().contains(widget->geometry())))
            return false;
    }
    return true;
}

} // namespace cuentas
