#pragma once

#include "core/Problems.h"

#include <QWidget>

#include <vector>

namespace cuentas {

// The example panel of the designed sheets' dialog: a few divisions written as on the sheets,
// the dividend left of the bracket, the divisor right of it with a line under it, black on
// white, one under the other. The font is the examples' Arial 14 bold, made smaller while the
// widest division would not fit. It draws what it is given and knows nothing of choices.
class DivisionExample : public QWidget {
    Q_OBJECT
public:
    DivisionExample(const QString &name, QWidget *parent);

    void setProblems(std::vector<Problem> problems);
    const std::vector<Problem> &problems() const { return m_problems; }
    // The font the problems are drawn in, after fitting them.
    QFont numberFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<Problem> m_problems;
};

} // namespace cuentas
