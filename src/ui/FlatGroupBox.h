#pragma once

#include <QGroupBox>

namespace cuentas {

// A group box drawn flat: a one-pixel line round it at the height of the middle of its caption,
// the caption standing on the line over the box's own colour. With autoFillBackground the whole
// box, the strip above the line included, takes its palette's window colour.
class FlatGroupBox : public QGroupBox {
    Q_OBJECT
public:
    FlatGroupBox(const QString &name, const QString &title, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace cuentas
