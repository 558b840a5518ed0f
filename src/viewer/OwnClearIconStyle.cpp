#include "viewer/OwnClearIconStyle.h"

#include "viewer/ToolIcon.h"

#include <QApplication>
#include <QStyleFactory>

namespace cuentas {

// The base is a new style of the application's kind: a proxy without one would take the
// desktop's default style, not the one the program set.
OwnClearIconStyle::OwnClearIconStyle(QObject *parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
    setParent(parent);
}

QIcon OwnClearIconStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                      const QWidget *widget) const {
    if (icon == SP_LineEditClearButton)
        return ToolIcon::get(QStringLiteral("edit-clear"));
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace cuentas
