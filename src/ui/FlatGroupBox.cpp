/*
 * Paints the whole box itself instead of leaving it to the style.
 */
#include "ui/FlatGroupBox.h"

#include <QPainter>

namespace cuentas {

FlatGroupBox::FlatGroupBox(const QString &name, const QString &title, QWidget *parent)
    : QGroupBox(title, parent) {
    setObjectName(name);
}

void FlatGroupBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height() / 2;
    painter.setPen(Qt::black);
    // The outline's pen reaches one pixel beyond the rectangle's size, hence the - 1.
    painter.drawRect(QRect(0, line, width() - 1, height() - 1 - line));
    const QRect caption(8, 0, metrics.horizontalAdvance(title()), metrics.height());
    // Must follow the frame: it wipes out the piece of line behind the caption.
    painter.fillRect(caption, palette().color(backgroundRole()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, title());
}

} // namespace cuentas
