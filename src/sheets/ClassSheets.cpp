#include "sheets/ClassSheets.h"

#include "core/PupilRuns.h"

namespace cuentas {

std::vector<Document> ClassSheets::byPupil(const Document &sheets) {
    if (!sheets.series)
        return {sheets};
    const Series &series = *sheets.series;
    const PupilRuns runs(series.pupils, std::size_t(sheets.pages.size()));
    if (!runs.isClass())
        return {sheets};
    std::vector<Document> out;
    for (const PupilRun &run : runs.runs()) {
        const auto first = std::ptrdiff_t(run.first);
        const auto end = std::ptrdiff_t(run.first + run.count);
        Document own;
        own.title = sheets.title;
        own.paper = sheets.paper;
        own.pages = sheets.pages.sliced(qsizetype(first), qsizetype(run.count));
        own.series = Series{series.kind,
                            series.semilla,
                            {series.sheets.begin() + first, series.sheets.begin() + end},
                            series.choices,
                            {series.pupils.begin() + first, series.pupils.begin() + end}};
        out.push_back(std::move(own));
    }
    return out;
}

} // namespace cuentas
