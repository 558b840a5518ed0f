/*
 * Lays out a grid of push buttons and turns their clicks into three signals: a figure from 0 to 9,
 * erase and enter. The constructor gets each button from addButton, places it in the grid and
 * connects it; the pad keeps no record of what was pressed.
 */
#include "practice/DigitPad.h"

#include <QGridLayout>
#include <QPushButton>

namespace cuentas {

DigitPad::DigitPad(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("pad"));
    auto *grid = new QGridLayout(this);
    grid->setSpacing(8);
    // As on a telephone's keys and a calculator's: 7 8 9 on top.
    for (int f = 1; f <= 9; ++f) {
        QPushButton *button = addButton(QStringLiteral("digit%1").arg(f), QString::number(f),
                                        QStringLiteral("Cifra %1").arg(f));
        // Row 2 - (f - 1) / 3 counts upwards from the third row: 1 goes to row 2, column 0, 5 to
        // row 1, column 1, and 9 to row 0, column 2.
        grid->addWidget(button, 2 - (f - 1) / 3, (f - 1) % 3);
        connect(button, &QPushButton::clicked, this, [this, f] { emit figure(f); });
    }
    QPushButton *zero =
        addButton(QStringLiteral("digit0"), QStringLiteral("0"), QStringLiteral("Cifra 0"));
    grid->addWidget(zero, 3, 0);
    connect(zero, &QPushButton::clicked, this, [this] { emit figure(0); });
    QPushButton *erase = addButton(QStringLiteral("erase"), QStringLiteral("\u232B"),
                                   QStringLiteral("Borrar la cifra en rojo"));
    grid->addWidget(erase, 3, 1);
    connect(erase, &QPushButton::clicked, this, &DigitPad::erase);
    QPushButton *enter = addButton(QStringLiteral("enter"), QStringLiteral("\u21B5"),
                                   QStringLiteral("Intro: la división siguiente"));
    grid->addWidget(enter, 3, 2);
    connect(enter, &QPushButton::clicked, this, &DigitPad::enter);
}

QPushButton *DigitPad::addButton(const QString &name, const QString &text,
                                 const QString &accessible) {
    // The pad is the parent and so deletes the button; the caller has only to place it and connect
    // it.
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(kButtonSide, kButtonSide);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont font = button->font();
    font.setPixelSize(kButtonSide / 2);
    font.setBold(true);
    button->setFont(font);
    return button;
}

} // namespace cuentas
