#include "sheets/RedrawnSheets.h"

#include "core/ClassList.h"
#include "core/PupilSeries.h"
#include "core/RowCycle.h"
#include "core/SheetSettings.h"
#include "sheets/SheetJob.h"

#include <stdexcept>

namespace cuentas {

namespace {

// The rows the first sheet fills before its first blank one.
int filledRows(const std::vector<SheetProblems> &sheets) {
    int rows = 0;
    if (!sheets.empty()) {
        for (const auto &row : sheets.front().rows) {
            if (row.empty())
                break;
            ++rows;
        }
    }
    return rows;
}

bool showsSolutions(const QList<Page> &pages) {
    if (pages.isEmpty())
        return false;
    for (const PageItem &item : pages.first().items) {
        if (item.kind == ItemKind::Memo && !item.text().isEmpty())
            return true;
    }
    return false;
}

// What the first sheet's pupil's line says after "Nivel:" and "Fecha:" in place of their dots,
// the last of each on the line, as a name before them may hold anything.
void lineOf(const QList<Page> &pages, PageRequest &page) {
    if (pages.isEmpty())
        return;
    for (const PageItem &item : pages.first().items) {
        const QString line = item.text();
        if (item.kind != ItemKind::Text || !line.startsWith(QStringLiteral("Nombre:")))
            continue;
        const qsizetype nivel = line.lastIndexOf(QStringLiteral(" Nivel:"));
        const qsizetype fecha = line.lastIndexOf(QStringLiteral(" Fecha:"));
        if (nivel < 0 || fecha < nivel)
            return;
        const auto filled = [](const QString &field) {
            return field.startsWith(u' ') ? field.mid(1).toStdString() : std::string();
        };
        page.nivel = filled(line.mid(nivel + 7, fecha - nivel - 7));
        page.fecha = filled(line.mid(fecha + 7));
        return;
    }
}

// A class's pupils, one for each run of sheets with the same pupil, and that run's length.
std::vector<Pupil> classOf(const std::vector<SheetPupil> &pupils, int *sheetsEach) {
    std::vector<Pupil> out;
    *sheetsEach = 0;
    for (std::size_t k = 0; k < pupils.size(); ++k) {
        if (k == 0 || !(pupils[k] == pupils[k - 1]))
            out.push_back({pupils[k].name, 0});
        if (out.size() == 1)
            ++*sheetsEach;
    }
    return out;
}

// The place in the class of the pupil whose series this is; none when no place gives it.
std::optional<int> placeOf(std::uint32_t classSeries, std::uint32_t pupil) {
    for (int place = 0; place < ClassList::kMaxPupils; ++place) {
        if (pupilSeries(classSeries, place) == pupil)
            return place;
    }
    return std::nullopt;
}

// The sheets of a request through the job that makes every sheet, with the zone that fills as
// many rows as the first sheet kept, the shortest one. A lone pupil at a place other than the
// first is one pupil's own sheets, saved apart from the class.
Document draw(WorksheetRequest request, int filas, const std::vector<Pupil> &pupils,
              const std::vector<SheetProblems> *stored, int place) {
    SheetSettings settings = sheetSettings(request);
    settings.request.page.largo_zona = RowCycle(settings.sheet).zoneFor(filas);
    SheetJob job(settings, pupils);
    job.setStored(stored);
    if (place > 0)
        return job.generatePupil(pupils.front(), *request.semilla, place);
    return job.generate(request.semilla);
}

} // namespace

std::optional<Document> RedrawnSheets::of(const Document &sheets) {
    if (!sheets.series)
        return std::nullopt;
    const Series &series = *sheets.series;
    int sheetsEach = int(series.sheets.size());
    std::vector<Pupil> pupils;
    int place = 0;
    if (!series.pupils.empty()) {
        // A class is always drawn from its series.
        if (series.pupils.size() != series.sheets.size() || !series.semilla)
            return std::nullopt;
        pupils = classOf(series.pupils, &sheetsEach);
        // A pupil's series that no place gives is drawn at the first, and differs there.
        if (pupils.size() == 1)
            place = placeOf(*series.semilla, series.pupils.front().semilla).value_or(0);
    }
    WorksheetRequest request;
    request.kind = series.kind;
    request.page.n_paginas = sheetsEach;
    request.page.soluciones = showsSolutions(sheets.pages);
    lineOf(sheets.pages, request.page);
    request.semilla = series.semilla;
    request.choices = series.choices;
    try {
        // A draw that went on from an earlier one has no series to start from, and an earlier
        // version drew otherwise from the same series: their problems are laid out again as
        // they are kept, and checked against the kind's bounds elsewhere.
        const bool stored = !series.semilla || sheets.earlierLayout;
        return draw(request, filledRows(series.sheets), pupils, stored ? &series.sheets : nullptr,
                    place);
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

} // namespace cuentas
