#include "sheets/SheetJob.h"

#include "core/PupilSeries.h"
#include "sheets/SheetForm.h"

namespace cuentas {

SheetJob::SheetJob(const WorksheetRequest &request, std::vector<Pupil> pupils)
    : SheetJob(sheetSettings(request), std::move(pupils)) {}

SheetJob::SheetJob(const SheetSettings &settings, std::vector<Pupil> pupils)
    : m_form(std::make_unique<SheetForm>(settings))
    , m_pupils(std::move(pupils)) {}

SheetJob::~SheetJob() = default;

const SheetSettings &SheetJob::settings() const {
    return m_form->settings();
}

void SheetJob::setNivelFecha(const std::string &nivel, const std::string &fecha) {
    m_form->setNivelFecha(QString::fromStdString(nivel), QString::fromStdString(fecha));
}

std::uint32_t SheetJob::nueva_serie() {
    return m_form->nueva_serie();
}

void SheetJob::setStored(const std::vector<SheetProblems> *stored) {
    m_form->setStored(stored);
}

Document SheetJob::generate(std::optional<std::uint32_t> serie) {
    return run(m_pupils, serie);
}

Document SheetJob::generateClass(std::vector<Pupil> pupils, std::optional<std::uint32_t> serie) {
    Document document = run(pupils, serie);
    m_pupils = std::move(pupils);
    return document;
}

Document SheetJob::run(const std::vector<Pupil> &pupils, std::optional<std::uint32_t> serie) {
    if (pupils.empty())
        return m_form->generate(serie);
    return classSheets(pupils, serie ? *serie : nueva_serie());
}

Document SheetJob::classSheets(const std::vector<Pupil> &pupils, std::uint32_t serie) {
    // However the run ends, the sheet is left without a name, for the runs of no class.
    struct Unnamed {
        SheetForm &form;
        ~Unnamed() {
            form.setPupil(QString());
            form.setFirstKeyPage(std::nullopt);
        }
    } unnamed{*m_form};
    Document whole;
    Series series{m_form->settings().request.kind, serie, {}};
    for (std::size_t place = 0; place < pupils.size(); ++place) {
        const Pupil &pupil = pupils[place];
        const std::uint32_t semilla = pupilSeries(serie, static_cast<int>(place));
        m_form->setPupil(QString::fromStdString(pupil.name));
        // The class's key holds every pupil's pages in this order.
        m_form->setFirstKeyPage(int(whole.pages.size()) + 1);
        Document own = m_form->generate(semilla);
        whole.title = own.title;
        whole.paper = own.paper;
        whole.pages.append(own.pages);
        series.choices = own.series->choices;
        for (SheetProblems &sheet : own.series->sheets) {
            series.sheets.push_back(std::move(sheet));
            series.pupils.push_back({pupil.name, semilla});
        }
    }
    whole.series = std::move(series);
    return whole;
}

} // namespace cuentas
