#include "sheets/ClassSheets.h"

#include "core/PupilRuns.h"
#include "core/PupilSeries.h"
#include "sheets/SheetForm.h"

namespace cuentas {

Document ClassSheets::generate(SheetForm &form, const std::vector<Pupil> &pupils,
                               std::uint32_t classSeries) {
    Document whole;
    Series series{form.settings().kind, classSeries, {}};
    for (std::size_t place = 0; place < pupils.size(); ++place) {
        const Pupil &pupil = pupils[place];
        const std::uint32_t semilla = pupilSeries(classSeries, static_cast<int>(place));
        form.setPupil(QString::fromStdString(pupil.name));
        Document own = form.generate(semilla);
        whole.title = own.title;
        whole.paper = own.paper;
        whole.pages.append(own.pages);
        series.choices = own.series->choices;
        for (SheetProblems &sheet : own.series->sheets) {
            series.sheets.push_back(std::move(sheet));
            series.pupils.push_back({pupil.name, semilla});
        }
    }
    form.setPupil(QString());
    whole.series = std::move(series);
    return whole;
}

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
