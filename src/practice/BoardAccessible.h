#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QPointer>

namespace cuentas {

class DivisionBoard;

// What a screen reader finds on the board: a child for each place of the division, named by its
// step and, once written, its figure ("Producto de 7 por 6, cifra 2 de 2; hay un 2"), the figure
// as its value too, its state as its description, and the cursor's place focused. The board
// itself is named by its division.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(DivisionBoard *board);
    ~BoardAccessible() override;

    // Makes every DivisionBoard answer with one of these; once is enough.
    static void install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;

private:
    DivisionBoard *board() const;
    // The children of the attempt shown, made again when it changes.
    void update() const;

    mutable QList<QAccessible::Id> m_children;
    mutable int m_shown = -1; // the board's attempt the children were made for
};

} // namespace cuentas
