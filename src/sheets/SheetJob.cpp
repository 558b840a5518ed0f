#include "sheets/SheetJob.h"

#include "core/PupilSeries.h"
#include "report/Fonts.h"
#include "report/ThreadCount.h"
#include "sheets/SheetForm.h"

#include <algorithm>
#include <exception>
#include <thread>

namespace cuentas {

namespace {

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

Document SheetJob::classSheets(const std::vector<Pupil> &pupils, std::uint32_t serie) {
    // However the run ends, the sheet is left without a name, for the runs of no class.
    struct Unnamed {
        SheetForm &form;
        ~Unnamed() { form.setPupil(QString()); }
    } unnamed{*m_form};
    std::vector<Document> own = byPupil(pupils, serie);
    Document whole;
    Series series{m_form->settings().request.kind, serie, {}};
    for (std::size_t place = 0; place < pupils.size(); ++place) {
        const std::uint32_t semilla = pupilSeries(serie, static_cast<int>(place));
        whole.title = own[place].title;
        whole.paper = own[place].paper;
        whole.pages.append(own[place].pages);
        series.choices = own[place].series->choices;
        for (SheetProblems &sheet : own[place].series->sheets) {
            series.sheets.push_back(std::move(sheet));
            series.pupils.push_back({pupils[place].name, semilla});
        }
    }
    whole.series = std::move(series);
    return whole;
}

std::vector<Document> SheetJob::byPupil(const std::vector<Pupil> &pupils, std::uint32_t serie) {
    // A pupil's sheets depend on the settings, the name and the pupil's series alone, so the
    // pupils are made side by side, each thread on a sheet of its own, a few hundred sheets a
    // thread at the least. The last share is this job's sheet's, ending with the last pupil, so
    // that the sheet's stream is left where one pupil after another leaves it.
    Fonts::load();
    const std::size_t count = pupils.size();
    const std::size_t sheets =
        count * std::size_t(std::max(1, m_form->settings().request.page.n_paginas));
    // Problems shown again as they are kept follow one run from the next: one pupil after another.
    const std::size_t threads = m_stored ? 1 : threadCount(count, sheets, kSheetsAThread);
    std::vector<Document> own(count);
    std::vector<std::exception_ptr> failed(threads);
    const auto share = [&](std::size_t t, SheetForm &form) {
        try {
            for (std::size_t place = t * count / threads; place < (t + 1) * count / threads;
                 ++place) {
                form.setPupil(QString::fromStdString(pupils[place].name));
                own[place] = form.generate(pupilSeries(serie, static_cast<int>(place)));
            }
        } catch (...) {
            failed[t] = std::current_exception();
        }
    };
    std::vector<std::thread> others;
    for (std::size_t t = 0; t + 1 < threads; ++t)
        others.emplace_back([&, t] {
            SheetForm form(m_form->settings());
            share(t, form);
        });
    share(threads - 1, *m_form);
    for (std::thread &thread : others)
        thread.join();
    for (const std::exception_ptr &failure : failed) {
        if (failure)
            std::rethrow_exception(failure);
    }
    return own;
}

} // namespace cuentas
