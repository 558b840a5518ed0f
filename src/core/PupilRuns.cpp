/*
 * Splits a class's sheets into one run per pupil on construction and numbers the headings from
 * those runs. Without runs, headings() counts all the sheets together and names no pupil.
 */
#include "core/PupilRuns.h"

namespace cuentas {

PupilRuns::PupilRuns(const std::vector<SheetPupil> &pupils, std::size_t sheets)
    : m_sheets(sheets) {
    if (pupils.empty() || pupils.size() != sheets)
        return;
    for (std::size_t first = 0; first < sheets;) {
        std::size_t end = first + 1;
        while (end < sheets && pupils[end] == pupils[first])
            ++end;
        // Pupils A, A, B give the runs {A, 0, 2} and {B, 2, 1}.
        m_runs.push_back({pupils[first], first, end - first});
        first = end;
    }
}

std::vector<SheetHeading> PupilRuns::headings() const {
    std::vector<SheetHeading> out;
    out.reserve(m_sheets);
    if (!isClass()) {
        for (std::size_t k = 0; k < m_sheets; ++k)
            out.push_back({int(k) + 1, int(m_sheets), std::nullopt});
        return out;
    }
    for (const PupilRun &run : m_runs) {
        for (std::size_t k = 0; k < run.count; ++k)
            out.push_back({int(k) + 1, int(run.count), run.pupil});
    }
    return out;
}

} // namespace cuentas
