#include "sheets/SheetJob.h"

#include "core/PupilRuns.h"
#include "core/PupilSeries.h"
#include "report/Fonts.h"
#include "report/ThreadCount.h"
#include "sheets/SheetForm.h"

#include <exception>

namespace cuentas {

namespace {

// Sheets a thread makes at the least: a thread starts with no metrics of its own.
constexpr std::size_t kSheetsAThread = 256;

} // namespace

SheetJob::SheetJob(const WorksheetRequest &request, std::vector<Pupil> pupils)
    : SheetJob(sheetSettings(request), std::move(pupils)) {}

SheetJob::SheetJob(const SheetSettings &settings, std::vector<Pupil> pupils)
    : m_draw(settings)
    , m_form(std::make_unique<SheetForm>(settings))
    , m_pupils(std::move(pupils)) {}

SheetJob::~SheetJob() = default;

const SheetSettings &SheetJob::settings() const {
    return m_draw.settings();
}

std::uint32_t SheetJob::nueva_serie() {
    return m_draw.nueva_serie();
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
        return m_form->layOut(m_draw.draw(serie), serie);
    return classSheets(pupils, serie ? *serie : nueva_serie());
}

Document SheetJob::generatePupil(const Pupil &pupil, std::uint32_t serie, int place) {
    return classSheets({pupil}, serie, place);
}

Document SheetJob::classSheets(const std::vector<Pupil> &pupils, std::uint32_t serie,
                               int firstPlace) {
    // Every pupil's problems first, one after another on the job's stream, which is left where
    // the last pupil's draw leaves it.
    std::vector<PupilSheets> drawn(pupils.size());
    for (std::size_t place = 0; place < pupils.size(); ++place) {
        const int at = firstPlace + static_cast<int>(place);
        drawn[place].pupil = {pupils[place].name, pupilSeries(serie, at), at};
        drawn[place].problems = m_draw.draw(drawn[place].pupil.semilla);
    }
    return classOf(std::move(drawn), serie);
}

Document SheetJob::layOut(const Series &series) {
    const PupilRuns runs(series);
    if (!runs.isClass())
        return m_form->layOut(series.sheets, series.request.semilla);
    std::vector<PupilSheets> kept;
    for (const PupilRun &run : runs.runs()) {
        const auto first = series.sheets.begin() + std::ptrdiff_t(run.first);
        kept.push_back({run.pupil, {first, first + std::ptrdiff_t(run.count)}, {}});
    }
    return classOf(std::move(kept), series.request.semilla);
}

Document SheetJob::classOf(std::vector<PupilSheets> pupils, std::optional<std::uint32_t> serie) {
    // How many sheets each pupil has says where the pupil's pages start in the class's key,
    // which holds every pupil's in the list's order.
    int sheetsBefore = 0;
    for (PupilSheets &pupil : pupils) {
        pupil.run = {QString::fromStdString(pupil.pupil.name),
                     sheetsBefore * m_form->keyPages() + 1};
        sheetsBefore += static_cast<int>(pupil.problems.size());
    }
    std::vector<Document> own = layOut(pupils);
    Document whole;
    Series series{settings().request, {}};
    series.request.semilla = serie;
    for (std::size_t place = 0; place < pupils.size(); ++place) {
        Document &mine = own[place];
        whole.title = mine.title;
        whole.paper = mine.paper;
        whole.pages.append(mine.pages);
        for (SheetProblems &sheet : mine.series->sheets) {
            series.sheets.push_back(std::move(sheet));
            series.pupils.push_back(pupils[place].pupil);
        }
    }
    whole.series = std::move(series);
    return whole;
}

std::vector<Document> SheetJob::layOut(const std::vector<PupilSheets> &pupils) {
    // A pupil's pages depend on the settings and on what was drawn for the pupil alone: a large
    // class's pupils are laid out side by side, each thread on a form of its own.
    const std::size_t count = pupils.size();
    std::size_t sheets = 0;
    for (const PupilSheets &pupil : pupils)
        sheets += pupil.problems.size();
    const std::size_t threads = threadCount(count, sheets, kSheetsAThread);
    std::vector<Document> own(count);
    const auto share = [&](std::size_t t, SheetForm &form) {
        for (std::size_t place = t * count / threads; place < (t + 1) * count / threads; ++place)
            own[place] =
                form.layOut(pupils[place].problems, pupils[place].pupil.semilla, pupils[place].run);
    };
    if (threads < 2) {
        share(0, *m_form);
        return own;
    }
    Fonts::load();
    std::vector<std::exception_ptr> failed(threads);
    onThreads(threads, [&](std::size_t t) {
        try {
            if (t == 0) {
                share(0, *m_form);
                return;
            }
            SheetForm form(settings());
            share(t, form);
        } catch (...) {
            failed[t] = std::current_exception();
        }
    });
    for (const std::exception_ptr &failure : failed) {
        if (failure)
            std::rethrow_exception(failure);
    }
    return own;
}

} // namespace cuentas
