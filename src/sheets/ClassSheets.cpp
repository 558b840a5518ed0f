/*
 * Cuts a class's document into one document a pupil. Each pupil's run gives one index range, which
 * cuts pages, problems and pupils alike, so the three lists must stay parallel, one entry a page.
 * The foot lines are then written anew, because their numbers counted through the whole class.
 */
#include "sheets/ClassSheets.h"

#include "core/DesignedDraw.h"
#include "core/DesignedLayout.h"
#include "core/PupilRuns.h"
#include "sheets/SheetFoot.h"

namespace cuentas {

std::vector<Document> ClassSheets::byPupil(const Document &sheets) {
    if (!sheets.series)
        return {sheets};
    const Series &series = *sheets.series;
    const PupilRuns runs(series.pupils, std::size_t(sheets.pages.size()));
    if (!runs.isClass())
        return {sheets};
    // Without designed choices a sheet takes one page of the key.
    const int keyPages =
        series.request.choices
            ? designedKeyPages(DesignedDraw(*series.request.choices), series.request.form)
            : 1;
    std::vector<Document> out;
    for (const PupilRun &run : runs.runs()) {
        const auto first = std::ptrdiff_t(run.first);
        const auto end = std::ptrdiff_t(run.first + run.count);
        Document own;
        own.title = sheets.title;
        own.paper = sheets.paper;
        own.pages = sheets.pages.sliced(qsizetype(first), qsizetype(run.count));
        own.series = Series{series.request,
                            {series.sheets.begin() + first, series.sheets.begin() + end},
                            {series.pupils.begin() + first, series.pupils.begin() + end},
                            series.pageKept};
        const int count = int(run.count);
        // With 2 key pages a sheet, a pupil's sheets 1, 2 and 3 name key pages 1, 3 and 5.
        for (int k = 0; k < count; ++k) {
            for (PageItem &item : own.pages[k].items) {
                if (SheetFoot::isFoot(item))
                    item = SheetFoot::item(k + 1, count, run.pupil.semilla, k * keyPages + 1);
            }
        }
        out.push_back(std::move(own));
    }
    return out;
}

} // namespace cuentas
