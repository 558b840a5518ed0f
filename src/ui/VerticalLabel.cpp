/*
 * Paints a line of text turned by a quarter and reports clicks on it. The direction picks the
 * painter's rotation, while sizeHint swaps the text's measures to match. A press is remembered in
 * m_pressed until the release, which decides whether it was a click.
 */
#include "ui/VerticalLabel.h"

#include <QMouseEvent>
#include <QPainter>

namespace cuentas {

VerticalLabel::VerticalLabel(const QString &name, const QString &text, Direction direction,
                             QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_direction(direction) {
    setObjectName(name);
    // The text is only painted, so a screen reader gets it from here.
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

QSize VerticalLabel::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return QSize(metrics.height() + 4, metrics.horizontalAdvance(m_text) + 8);
}

void VerticalLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, Qt::black);
    // Border, then the raised bevel: light edges top and left, shadow edges bottom and right.
    painter.setPen(Qt::black);
    // A one-pixel pen draws a rect one pixel beyond its size, hence the -1 to stay inside the
    // widget.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    const QRect bevel = area.adjusted(1, 1, -2, -2);
    painter.setPen(Qt::white);
    painter.drawLine(bevel.topLeft(), bevel.topRight());
    painter.drawLine(bevel.topLeft(), bevel.bottomLeft());
    painter.setPen(Qt::black);
    painter.drawLine(bevel.bottomLeft(), bevel.bottomRight());
    painter.drawLine(bevel.topRight(), bevel.bottomRight());

    // Turn the painter so that the text runs along the height.
    const bool up = m_direction == Direction::BottomToTop;
    // Moves the origin to the corner where the text begins: bottom left when it runs upwards, top
    // right when it runs downwards. After the turn x runs along the height, so the box below swaps
    // width and height.
    painter.translate(up ? 0 : width(), up ? height() : 0);
    painter.rotate(up ? -90 : 90);
    const QRect line(0, 0, height(), width());
    painter.setFont(font());
    painter.setPen(QColor(128, 128, 128));
    // The offsets are in turned coordinates, so the grey and black edges follow the text, not the
    // screen. White goes last to lie on top of both.
    painter.drawText(line.translated(-1, -1), Qt::AlignCenter, m_text);
    painter.setPen(Qt::black);
    painter.drawText(line.translated(1, 1), Qt::AlignCenter, m_text);
    painter.setPen(Qt::white);
    painter.drawText(line, Qt::AlignCenter, m_text);
}

void VerticalLabel::mousePressEvent(QMouseEvent *event) {
    // Pressing a second button while the left one is held clears the flag, so that release is no
    // click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void VerticalLabel::mouseReleaseEvent(QMouseEvent *event) {
    // Dragging off the label before letting go cancels the click. The flag is cleared before the
    // signal, so a slot finds the label at rest.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace cuentas
