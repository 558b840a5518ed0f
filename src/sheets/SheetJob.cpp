#include "sheets/SheetJob.h"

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
    : m_form(std::make_unique<SheetForm>(settings))
    , m_pupils(std::move(pupils)) {}

SheetJob::~SheetJob() = default;

const SheetSettings &SheetJob::settings() const {
    return m_form->settings();
}

void SheetJob::setNivelFecha(const std::string &nivel, const std::string &fecha) {
    m_nivelFecha = {QString::fromStdString(nivel), QString::fromStdString(fecha)};
    m_form->setNivelFecha(m_nivelFecha->first, m_nivelFecha->second);
}

std::uint32_t SheetJob::nueva_serie() {
    return m_form->nueva_serie();
}

void SheetJob::setStored(const std::vector<SheetProblems> *stored) {
    m_stored = stored;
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

Document SheetJob::generatePupil(const Pupil &pupil, std::uint32_t serie, int place) {
    return classSheets({pupil}, serie, place);
}

Document SheetJob::classSheets(const std::vector<Pupil> &pupils, std::uint32_t serie,
                               int firstPlace) {
    // However the run ends, the sheet is left without a name, for the runs of no class.
    struct Unnamed {
        SheetForm &form;
        ~Unnamed() {
            form.setPupil(QString());
            form.setFirstKeyPage(std::nullopt);
        }
    } unnamed{*m_form};
    std::optional<std::vector<Document>> own =
        firstPlace == 0 ? sideBySide(pupils, serie) : std::nullopt;
    Document whole;
    Series series{m_form->settings().request.kind, serie, {}};
    for (std::size_t place = 0; place < pupils.size(); ++place) {
        const Pupil &pupil = pupils[place];
        const std::uint32_t semilla = pupilSeries(serie, firstPlace + static_cast<int>(place));
        Document made;
        if (!own) {
            m_form->setPupil(QString::fromStdString(pupil.name));
            // The class's key holds every pupil's pages in this order.
            m_form->setFirstKeyPage(int(whole.pages.size()) + 1);
            made = m_form->generate(semilla);
        }
        Document &mine = own ? (*own)[place] : made;
        whole.title = mine.title;
        whole.paper = mine.paper;
        whole.pages.append(mine.pages);
        series.choices = mine.series->choices;
        for (SheetProblems &sheet : mine.series->sheets) {
            series.sheets.push_back(std::move(sheet));
            series.pupils.push_back({pupil.name, semilla});
        }
    }
    whole.series = std::move(series);
    return whole;
}

std::optional<std::vector<Document>> SheetJob::sideBySide(const std::vector<Pupil> &pupils,
                                                          std::uint32_t serie) {
    // A pupil's sheets depend on the settings, the name, the words of the pupil's line, the key
    // page the first one names and the pupil's series alone: a large class's pupils are made
    // side by side, each thread on a sheet of its own, the last share on the job's, ending with
    // the last pupil, so that its stream is left where one pupil after another leaves it. Each
    // pupil's key pages are counted as a run's sheets; should a run make other than that many
    // pages, the class is made again one pupil after another. Problems shown again as they are
    // kept follow one run from the next: those are made one after another.
    const std::size_t count = pupils.size();
    const int each = std::max(1, m_form->settings().request.page.n_paginas);
    const std::size_t threads = threadCount(count, count * std::size_t(each), kSheetsAThread);
    if (threads < 2 || m_stored)
        return std::nullopt;
    Fonts::load();
    std::vector<Document> own(count);
    std::vector<std::exception_ptr> failed(threads);
    const auto share = [&](std::size_t t, SheetForm &form) {
        try {
            for (std::size_t place = t * count / threads; place < (t + 1) * count / threads;
                 ++place) {
                form.setPupil(QString::fromStdString(pupils[place].name));
                form.setFirstKeyPage(int(place) * each + 1);
                own[place] = form.generate(pupilSeries(serie, static_cast<int>(place)));
            }
        } catch (...) {
            failed[t] = std::current_exception();
        }
    };
    onThreads(threads, [&](std::size_t t) {
        if (t == 0) {
            share(threads - 1, *m_form);
            return;
        }
        SheetForm form(m_form->settings());
        // The settings' own level and date, unless others were set since.
        if (m_nivelFecha)
            form.setNivelFecha(m_nivelFecha->first, m_nivelFecha->second);
        share(t - 1, form);
    });
    for (const std::exception_ptr &failure : failed) {
        if (failure)
            std::rethrow_exception(failure);
    }
    for (const Document &pupil : own) {
        if (pupil.pages.size() != each)
            return std::nullopt;
    }
    return own;
}

} // namespace cuentas
