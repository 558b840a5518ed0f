#pragma once

#include "core/Problems.h"
#include "practice/DivisionAttempt.h"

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

// A round of divisions worked one after another in one style. A problem that cannot be divided
// is left out. It keeps nothing about who worked it beyond its own life.
class PracticeRound {
public:
    PracticeRound(const std::vector<Problem> &problems, DivisionStyle style);

    DivisionStyle style() const { return m_style; }
    const std::vector<Problem> &problems() const { return m_problems; }
    int size() const { return int(m_problems.size()); }
    // The division being worked, 0 to size() - 1; size() once the round is over.
    int index() const { return m_index; }
    bool finished() const { return m_index >= size(); }
    DivisionAttempt &current() { return *m_current; }
    const DivisionAttempt &current() const { return *m_current; }
    // On to the next division once the current one is done; false when it is not.
    bool next();
    // The divisions finished so far.
    RoundSummary summary() const { return m_summary; }

private:
    void start();

    std::vector<Problem> m_problems;
    DivisionStyle m_style;
    int m_index = 0;
    std::optional<DivisionAttempt> m_current;
    RoundSummary m_summary;
};

} // namespace cuentas
