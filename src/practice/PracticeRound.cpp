#include "practice/PracticeRound.h"

namespace cuentas {

std::optional<PlaceRole> RoundSummary::worstStep() const {
    const std::array<std::pair<int, PlaceRole>, 3> steps{
        {{wrongQuotient, PlaceRole::Quotient},
         {wrongProduct, PlaceRole::Product},
         {wrongDifference, PlaceRole::Difference}}};
    std::optional<PlaceRole> worst;
    int most = 0;
    for (const auto &[count, role] : steps) {
        if (count > most) {
            most = count;
            worst = role;
        }
    }
    return worst;
}

PracticeRound::PracticeRound(const std::vector<Problem> &problems, DivisionStyle style)
    : m_style(style) {
    for (const Problem &problem : problems)
        if (DecimalDivision::work(problem))
            m_problems.push_back(problem);
    start();
}

void PracticeRound::start() {
    if (finished()) {
        m_current.reset();
        return;
    }
    const Problem &problem = m_problems[std::size_t(m_index)];
    m_current.emplace(DivisionPlaces(*DecimalDivision::work(problem), m_style));
}

bool PracticeRound::next() {
    if (finished() || !m_current->done())
        return false;
    const DivisionAttempt &done = *m_current;
    ++m_summary.done;
    if (done.wrongTries() == 0)
        ++m_summary.rightFirstTime;
    if (done.helpedPlaces() > 0)
        ++m_summary.withHelp;
    m_summary.wrongQuotient += done.wrongTries(PlaceRole::Quotient);
    m_summary.wrongProduct += done.wrongTries(PlaceRole::Product);
    m_summary.wrongDifference += done.wrongTries(PlaceRole::Difference);
    ++m_index;
    start();
    return true;
}

} // namespace cuentas
