#pragma once

#include "core/Series.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace cuentas {

// What heads one sheet's page in a key, and what the preview says of the sheet: "hoja sheet de
// sheets", and for a class's sheet the pupil, whose sheets the numbers count.
struct SheetHeading {
    int sheet = 1;
    int sheets = 1;
    std::optional<SheetPupil> pupil;

    bool operator==(const SheetHeading &) const = default;
};

// One pupil's sheets within a class's: count of them, one after another from first.
struct PupilRun {
    SheetPupil pupil;
    std::size_t first = 0;
    std::size_t count = 0;

    bool operator==(const PupilRun &) const = default;
};

// What a class is, read from the pupils its sheets keep (Series::pupils): sheets are a class's
// when every one has its pupil, as many pupils as sheets; a pupil's sheets follow one another in
// the list's order, and two pupils never share a series, so a pupil's run ends where the pupil
// changes. Any other count of pupils (none, or one that does not match) is sheets of no class,
// all one run of headings. It knows the sheets by their places only, not their pages or names.
class PupilRuns {
public:
    PupilRuns(const std::vector<SheetPupil> &pupils, std::size_t sheets);
    explicit PupilRuns(const Series &series)
        : PupilRuns(series.pupils, series.sheets.size()) {}

    bool isClass() const { return !m_runs.empty(); }
    // The class's pupils in the list's order; none for sheets of no class.
    const std::vector<PupilRun> &runs() const { return m_runs; }
    int pupilCount() const { return int(m_runs.size()); }
    // One a sheet: "hoja k de N" of the pupil's sheets for a class, of all the sheets otherwise.
    std::vector<SheetHeading> headings() const;

private:
    std::size_t m_sheets = 0;
    std::vector<PupilRun> m_runs;
};

} // namespace cuentas
