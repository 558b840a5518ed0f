#include "ClassSheets.h"

#include "PupilSeries.h"
#include "SheetForm.h"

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
        for (SheetProblems &sheet : own.series->sheets) {
            series.sheets.push_back(std::move(sheet));
            series.pupils.push_back({pupil.name, semilla});
        }
    }
    form.setPupil(QString());
    whole.series = std::move(series);
    return whole;
}

} // namespace cuentas
