/*
 * Walks a list of problems one at a time, from the first figure to a score for each. start() sets
 * up the attempt for m_index, prueba() makes the prueba once the working is done, and next()
 * scores the division, moves the index and calls start() again. Once finished() holds there is no
 * current attempt, so current() must not be called.
 */
#include "practice/PracticeRound.h"

#include <utility>

namespace cuentas {

std::optional<PlaceRole> RoundSummary::worstStep() const {
    const std::array<std::pair<int, PlaceRole>, 3> steps{
        {{wrongQuotient, PlaceRole::Quotient},
         {wrongProduct, PlaceRole::Product},
         {wrongDifference, PlaceRole::Difference}}};
    std::optional<PlaceRole> worst;
    int most = 0;
    for (const auto &[count, role] : steps) {
        // Strictly greater, so the first of equal counts stays and zero counts never win.
        if (count > most) {
            most = count;
            worst = role;
        }
    }
    return worst;
}

int DivisionScore::stars() const {
    if (helped)
        return 1;
    return rightFirstTime == figures ? 3 : 2;
}

PracticeRound::PracticeRound(const std::vector<Problem> &problems, DivisionStyle style, bool prueba)
    : m_style(style)
    , m_withPrueba(prueba) {
    // Only problems that work() can solve are kept, which is why start() can dereference its
    // result.
    for (const Problem &problem : problems)
        if (DecimalDivision::work(problem))
            m_problems.push_back(problem);
    start();
}

void PracticeRound::start() {
    // The old prueba belongs to the division that goes.
    m_prueba.reset();
    if (finished()) {
        m_current.reset();
        return;
    }
    const Problem &problem = m_problems[std::size_t(m_index)];
    m_current.emplace(DivisionPlaces(*DecimalDivision::work(problem), m_style));
}

const PruebaWork *PracticeRound::prueba() const {
    if (!m_withPrueba || finished() || !m_current->done())
        return nullptr;
    // Built once per division, so its figures survive switching the prueba off and on.
    if (!m_prueba)
        m_prueba.emplace(m_current->places().division());
    return &*m_prueba;
}

PruebaWork *PracticeRound::prueba() {
    return const_cast<PruebaWork *>(std::as_const(*this).prueba());
}

bool PracticeRound::divisionDone() const {
    if (finished() || !m_current->done())
        return false;
    const PruebaWork *work = prueba();
    return !work || work->entry().done();
}

int PracticeRound::nextFigure() const {
    if (finished())
        return -1;
    const DivisionAttempt &attempt = *m_current;
    if (!attempt.done())
        return attempt.places().places()[std::size_t(attempt.cursor())].figure - '0';
    const PruebaWork *work = prueba();
    if (!work || work->entry().done())
        return -1;
    return work->entry().figureAt(work->entry().cursor()) - '0';
}

std::vector<Problem> PracticeRound::helped() const {
    std::vector<Problem> out;
    for (const DivisionScore &score : m_scores)
        if (score.helped)
            out.push_back(score.problem);
    return out;
}

bool PracticeRound::next() {
    if (!divisionDone())
        return false;
    // These point into the attempt and the prueba that start() replaces, so the scoring must come
    // first.
    const DivisionAttempt &done = *m_current;
    const PruebaWork *work = prueba();
    const FigureEntry *pruebaEntry = work ? &work->entry() : nullptr;
    DivisionScore score{m_problems[std::size_t(m_index)], done.entry().typedPlaces(),
                        done.entry().rightFirstTime(), done.helpedPlaces() > 0};
    // Six of six in the working and three of four in the prueba make 9 of 10, so not a perfect
    // division.
    if (pruebaEntry) {
        score.figures += pruebaEntry->typedPlaces();
        score.rightFirstTime += pruebaEntry->rightFirstTime();
        score.helped = score.helped || pruebaEntry->helpedPlaces() > 0;
    }
    m_scores.push_back(score);
    ++m_summary.done;
    if (score.rightFirstTime == score.figures)
        ++m_summary.rightFirstTime;
    if (score.helped)
        ++m_summary.withHelp;
    // Wrong tries in the prueba are left out of the step counts.
    m_summary.wrongQuotient += done.wrongTries(PlaceRole::Quotient);
    m_summary.wrongProduct += done.wrongTries(PlaceRole::Product);
    m_summary.wrongDifference += done.wrongTries(PlaceRole::Difference);
    ++m_index;
    start();
    return true;
}

} // namespace cuentas
