#pragma once

#include <QProxyStyle>

namespace cuentas {

// The application's style, but for the clear button of a line edit, which is the program's own
// drawing (ToolIcon): set on a field where no desktop theme is, so that Qt's lookup of
// "edit-clear" in the fallback theme's every folder is skipped.
class OwnClearIconStyle : public QProxyStyle {
public:
    explicit OwnClearIconStyle(QObject *parent);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace cuentas
