#pragma once

#include <QWidget>

namespace cuentas {

// A clickable label whose text runs along its height: white raised text on black in a raised
// bevel, with the hand cursor. It does not take the focus.
class VerticalLabel : public QWidget {
    Q_OBJECT
public:
    enum class Direction {
        BottomToTop, // turned 90°
        TopToBottom, // turned 270°
    };

    VerticalLabel(const QString &name, const QString &text, Direction direction, QWidget *parent);

    QString text() const { return m_text; }
    Direction direction() const { return m_direction; }

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_text;
    Direction m_direction;
    bool m_pressed = false;
};

} // namespace cuentas
