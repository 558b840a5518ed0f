#pragma once

#include "practice/PracticeRound.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

namespace cuentas {

// The end of a round: how many divisions, how many right first time and with help, which step
// went wrong most, and the round's commands: "Otra vez" (a new series), "Imprimir la ronda" (off
// when there is nothing to print it with) and "Cerrar", each pressed by Intro or Space when it
// has the focus.
class SummaryView : public QWidget {
    Q_OBJECT
public:
    explicit SummaryView(QWidget *parent = nullptr);

    void show(const RoundSummary &summary, bool printable);
    // "Divisiones hechas: 10", ..., one line each.
    static QStringList lines(const RoundSummary &summary);

    QPushButton *again() const { return m_again; }
    QPushButton *print() const { return m_print; }
    QPushButton *close() const { return m_close; }

private:
    QLabel *m_text = nullptr;
    QPushButton *m_again = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace cuentas
