#pragma once

#include "practice/PracticeRound.h"

#include <QFont>
#include <QWidget>

#include <vector>

namespace cuentas {

// Each division of a round with its stars and its score, in columns: "45 : 7", three stars
// (filled as many as it earned), "8 de 8", the figures right at the first try out of all.
// A reader has the same as its accessible name, a division a sentence.
class ScoreGrid : public QWidget {
    Q_OBJECT
public:
    explicit ScoreGrid(QWidget *parent = nullptr);

    void setScores(std::vector<DivisionScore> scores);
    // "45 : 7, 3 estrellas, 8 de 8 cifras a la primera".
    static QString sentence(const DivisionScore &score);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int columns(int width) const;
    double entryWidth() const;

    std::vector<DivisionScore> m_scores;
    QFont m_font;
};

} // namespace cuentas
