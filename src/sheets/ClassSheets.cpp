#include "sheets/ClassSheets.h"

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
        // The class's key holds every pupil's pages in this order.
        form.setFirstKeyPage(int(whole.pages.size()) + 1);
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
    form.setFirstKeyPage(std::nullopt);
    whole.series = std::move(series);
    return whole;
}

std::vector<Document> ClassSheets::byPupil(const Document &sheets) {
    if (!sheets.series || sheets.series->pupils.empty() ||
        sheets.series->pupils.size() != std::size_t(sheets.pages.size()))
        return {sheets};
    const Series &series = *sheets.series;
    std::vector<Document> out;
    for (std::size_t first = 0; first < series.pupils.size();) {
        std::size_t end = first + 1;
        while (end < series.pupils.size() && series.pupils[end] == series.pupils[first])
            ++end;
        Document own;
        own.title = sheets.title;
        own.paper = sheets.paper;
        own.pages = sheets.pages.sliced(qsizetype(first), qsizetype(end - first));
        own.series = Series{series.kind,
                            series.semilla,
                            {series.sheets.begin() + std::ptrdiff_t(first),
                             series.sheets.begin() + std::ptrdiff_t(end)},
                            series.choices,
                            {series.pupils.begin() + std::ptrdiff_t(first),
                             series.pupils.begin() + std::ptrdiff_t(end)}};
        out.push_back(std::move(own));
        first = end;
    }
    return out;
}

} // namespace cuentas
