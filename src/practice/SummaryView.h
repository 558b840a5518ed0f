#pragma once

#include "practice/PracticeRound.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

namespace cuentas {

class ScoreGrid;

// The end of a round: a sentence that encourages and is true to the count, each division's
// stars and score, how many divisions, how many right first time and with help, which step went
// wrong most, and the round's commands: "Otra vez" (a new series), "Imprimir la ronda" (off when
// there is nothing to print it with), "Repasar las que fallé" (off when none needed help) and
// "Cerrar", each pressed by Intro or Space when it has the focus.
class SummaryView : public QWidget {
    Q_OBJECT
public:
    explicit SummaryView(QWidget *parent = nullptr);

    void show(const RoundSummary &summary, const std::vector<DivisionScore> &scores,
              bool printable);
    // "Divisiones hechas: 10", ..., one line each.
    static QStringList lines(const RoundSummary &summary);
    // "¡Muy bien! Todas sin ayuda.", as the count has it.
    static QString praise(const RoundSummary &summary);

    QPushButton *again() const { return m_again; }
    QPushButton *print() const { return m_print; }
    QPushButton *review() const { return m_review; }
    QPushButton *close() const { return m_close; }

private:
    QLabel *m_praise = nullptr;
    ScoreGrid *m_scores = nullptr;
    QLabel *m_text = nullptr;
    QPushButton *m_again = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_review = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace cuentas
