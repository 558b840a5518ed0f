// The largest job, 99 sheets, per worksheet kind and for designed sheets of the hardest choice
// (nine-figure dividends, five-figure divisors, exact, zeros in the quotient) and of the hardest
// with decimals: generation alone,
// and generation written to a PDF file; and, as the floor, a bare QPdfWriter drawing as many
// items per page.

#include "core/SheetSettings.h"
#include "core/WorksheetKinds.h"
#include "report/Fonts.h"
#include "report/io/DocumentFiles.h"
#include "sheets/SheetForm.h"
#include "tests/support/OffscreenApplication.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace cuentas;

namespace {

constexpr int kSheets = 99;

QTemporaryDir &outputDir() {
    static QTemporaryDir dir;
    return dir;
}

WorksheetRequest largestJob(const WorksheetKind &kind) {
    return {.kind = std::string(kind.id), .page = {.n_paginas = kSheets}, .semilla = {}};
}

WorksheetRequest hardestDesignedJob() {
    return {.kind = std::string(kDesignedKind),
            .page = {.n_paginas = kSheets},
            .semilla = {},
            .choices = DivisionChoices{5, {}, {9, 9}, Restos::Exactas, true}};
}

void countItems(benchmark::State &state, const Document &document) {
    qsizetype items = 0;
    for (const Page &page : document.pages)
        items += page.items.size();
    state.counters["pages"] = double(document.pages.size());
    state.counters["items"] = double(items);
}

void generate(benchmark::State &state, const WorksheetRequest &job) {
    const auto form = createSheetForm(sheetSettings(job));
    Document document;
    for (auto _ : state) {
        document = form->generate(7);
        benchmark::DoNotOptimize(document.pages.data());
    }
    countItems(state, document);
}

// The form is made anew each time, a designed sheet's plan of divisors with it.
void generateAndWrite(benchmark::State &state, const WorksheetRequest &job) {
    const QString path = outputDir().filePath(QStringLiteral("job.pdf"));
    Document document;
    for (auto _ : state) {
        const auto form = createSheetForm(sheetSettings(job));
        document = form->generate(7);
        if (!DocumentFiles::write(document, path, nullptr)) {
            state.SkipWithError("PDF not written");
            break;
        }
    }
    countItems(state, document);
}

// A bare QPdfWriter loop with the items of a generated job drawn straight from a fixed font: what
// writing costs with no report in between.
void barePdfWriter(benchmark::State &state, const WorksheetKind *kind) {
    const Document job = createSheetForm(sheetSettings(largestJob(*kind)))->generate(7);
    const QString path = outputDir().filePath(QStringLiteral("bare.pdf"));
    const QFont font = Fonts::font(FontSpec{QStringLiteral("Arial"), 22, true});
    for (auto _ : state) {
        QPdfWriter pdf(path);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&pdf);
        painter.scale(pdf.resolution() / 254.0, pdf.resolution() / 254.0);
        painter.setFont(font);
        for (qsizetype p = 0; p < job.pages.size(); ++p) {
            if (p > 0)
                pdf.newPage();
            for (const PageItem &item : job.pages[p].items) {
                if (item.kind == ItemKind::Rect)
                    painter.fillRect(item.rect, Qt::black);
                else
                    painter.drawText(item.rect, Qt::AlignLeft | Qt::TextWordWrap, item.text());
            }
        }
    }
    countItems(state, job);
}

// The decimal choice whose plan takes longest: five-figure divisors, dividends of 1 to 7 figures
// and a decimal, with a remainder and a 0 in every quotient.
WorksheetRequest hardestDecimalJob() {
    return {.kind = std::string(kDesignedKind),
            .page = {.n_paginas = kSheets},
            .semilla = {},
            .choices = DivisionChoices{5, {}, {1, 7}, Restos::ConResto, true, 1, 0, 0}};
}

} // namespace

int main(int argc, char *argv[]) {
    const auto app = startOffscreenApplication(argc, argv);

    for (const WorksheetKind &kind : worksheetKinds()) {
        const std::string id(kind.id);
        benchmark::RegisterBenchmark(("Generate/" + id).c_str(), generate, largestJob(kind))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("GenerateAndWritePdf/" + id).c_str(), generateAndWrite,
                                     largestJob(kind))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Generate/a-medida-dificil", generate, hardestDesignedJob())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GenerateAndWritePdf/a-medida-dificil", generateAndWrite,
                                 hardestDesignedJob())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Generate/a-medida-decimales", generate, hardestDecimalJob())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GenerateAndWritePdf/a-medida-decimales", generateAndWrite,
                                 hardestDecimalJob())
        ->Unit(benchmark::kMillisecond);
    for (const char *id : {"1-cifra", "3-cifras"}) {
        benchmark::RegisterBenchmark((std::string("BarePdfWriter/") + id).c_str(), barePdfWriter,
                                     findWorksheetKind(id))
            ->Unit(benchmark::kMillisecond);
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
