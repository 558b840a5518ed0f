#include "sheets/RedrawnSheets.h"

#include "core/ClassList.h"
#include "core/PupilRuns.h"
#include "core/RowCycle.h"
#include "core/SheetSettings.h"
#include "sheets/SheetJob.h"

#include <stdexcept>

namespace cuentas {

namespace {

// Pages kept by an earlier version keep no request but their kind, series and choice: the rest
// is what their first sheet shows, read here and nowhere else.
namespace earlier {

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

// The page part the sheets were made with: the sheets a pupil, the shortest zone that fills as
// many rows as the first sheet, the solutions and the pupil's line as shown.
PageRequest page(const Document &sheets, const PupilRuns &runs, Sheet sheet) {
    const Series &series = *sheets.series;
    PageRequest page;
    page.n_paginas = runs.isClass() ? int(runs.runs().front().count) : int(series.sheets.size());
    page.largo_zona = RowCycle(sheet).zoneFor(filledRows(series.sheets));
    page.soluciones = showsSolutions(sheets.pages);
    lineOf(sheets.pages, page);
    return page;
}

} // namespace earlier

std::vector<Pupil> pupilsOf(const PupilRuns &runs) {
    std::vector<Pupil> pupils;
    for (const PupilRun &run : runs.runs())
        pupils.push_back({run.pupil.name, 0});
    return pupils;
}

} // namespace

std::optional<Document> RedrawnSheets::of(const Document &sheets) {
    if (!sheets.series)
        return std::nullopt;
    const Series &series = *sheets.series;
    const PupilRuns runs(series);
    // A class is always drawn from its series.
    if ((!series.pupils.empty() && !runs.isClass()) || (runs.isClass() && !series.request.semilla))
        return std::nullopt;
    try {
        SheetSettings settings = sheetSettings(series.request);
        if (!series.pageKept)
            settings.request.page = earlier::page(sheets, runs, settings.sheet);
        SheetJob job(settings, pupilsOf(runs));
        // A draw that went on from an earlier one has no series to start from, and an earlier
        // version drew otherwise from the same series: their problems are laid out again as
        // they are kept, and checked against the kind's bounds elsewhere.
        if (!series.request.semilla || !series.pageKept) {
            Document laid = job.layOut(series);
            // What those pages keep of their request is all that can be compared.
            laid.series->request.page = series.request.page;
            laid.series->pageKept = series.pageKept;
            return laid;
        }
        // A lone pupil at a place other than the first is one pupil's own sheets, saved apart
        // from the class.
        if (runs.pupilCount() == 1) {
            const SheetPupil &pupil = series.pupils.front();
            return job.generatePupil({pupil.name, 0}, *series.request.semilla, pupil.place);
        }
        return job.generate(series.request.semilla);
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

} // namespace cuentas
