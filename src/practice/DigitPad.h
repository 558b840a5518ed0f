#pragma once

#include <QWidget>

class QPushButton;

namespace cuentas {

// The figures as buttons large enough for a finger on a touch screen, with Borrar and Intro, for
// who does not use the keyboard. Its buttons take no focus, so the keys keep going to the board.
class DigitPad : public QWidget {
    Q_OBJECT
public:
    explicit DigitPad(QWidget *parent = nullptr);

    // The side of a button, in pixels at the least: about a fingertip.
    static constexpr int kButtonSide = 72;

signals:
    void figure(int figure);
    void erase();
    void enter();

private:
    QPushButton *addButton(const QString &name, const QString &text, const QString &accessible);
};

} // namespace cuentas
