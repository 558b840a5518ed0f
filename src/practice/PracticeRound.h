#pragma once

#include "core/Problems.h"
#include "practice/DivisionAttempt.h"
#include "practice/PruebaWork.h"

#include <array>
#include <optional>
#include <vector>

namespace cuentas {

// What a round came to: divisions finished, those without a wrong figure, those where a figure
// had to be written for the pupil, and the wrong tries at each step.
struct RoundSummary {
    int done = 0;
    int rightFirstTime = 0;
    int withHelp = 0;
    int wrongQuotient = 0;
    int wrongProduct = 0;
    int wrongDifference = 0;

    // The step with the most wrong tries; none when nothing went wrong. A tie goes to the
    // earlier step, where the later ones' mistakes often come from.
    std::optional<PlaceRole> worstStep() const;
    bool operator==(const RoundSummary &) const = default;
};

// How one division of a round went: the figures the pupil wrote, prueba included, those right
// at the first try, and whether one had to be written for the pupil.
struct DivisionScore {
    Problem problem;
    int figures = 0;
    int rightFirstTime = 0;
    bool helped = false;

    // 3 with every figure right at the first try, 2 without help, 1 with help.
    int stars() const;
    bool operator==(const DivisionScore &) const = default;
};

// A round of divisions worked one after another in one style, each with its prueba when asked
// for. A problem that cannot be divided is left out. It keeps nothing about who worked it
// beyond its own life.
class PracticeRound {
public:
    PracticeRound(const std::vector<Problem> &problems, DivisionStyle style, bool prueba = false);

    DivisionStyle style() const { return m_style; }
    const std::vector<Problem> &problems() const { return m_problems; }
    int size() const { return int(m_problems.size()); }
    // The division being worked, 0 to size() - 1; size() once the round is over.
    int index() const { return m_index; }
    bool finished() const { return m_index >= size(); }
    DivisionAttempt &current() { return *m_current; }
    const DivisionAttempt &current() const { return *m_current; }
    // Whether each division ends with its prueba typed, from the current one on.
    void setPrueba(bool on) { m_withPrueba = on; }
    // The current division's prueba, once its working is done, when the round has pruebas.
    PruebaWork *prueba();
    const PruebaWork *prueba() const;
    // The working done, and its prueba when there is one.
    bool divisionDone() const;
    // The figure the cursor's place waits for, in the working or the prueba; -1 once the
    // division is done.
    int nextFigure() const;
    // On to the next division once the current one is done; false when it is not.
    bool next();
    // The divisions finished so far.
    RoundSummary summary() const { return m_summary; }
    const std::vector<DivisionScore> &scores() const { return m_scores; }
    // The divisions finished that needed help, for a round of them.
    std::vector<Problem> helped() const;

private:
    void start();

    std::vector<Problem> m_problems;
    DivisionStyle m_style;
    int m_index = 0;
    std::optional<DivisionAttempt> m_current;
    bool m_withPrueba = false;
    mutable std::optional<PruebaWork> m_prueba; // made when first asked for
    RoundSummary m_summary;
    std::vector<DivisionScore> m_scores;
};

} // namespace cuentas
