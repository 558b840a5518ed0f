// A class of 30 pupils with 3 sheets each of "2-cifras-dificil": the sheets and the key written
// as two PDFs of the whole class, and as two PDFs a pupil in a folder (--por-alumno); beside
// them, 99 sheets of the same kind and their key, the largest job of no class; and the largest
// class, 100 pupils with 99 sheets each, with its key, once, with the process's peak memory by
// then (run it alone, --benchmark_filter=classTwoFiles/100, for its own peak).

#include "app/cli/ClassFolder.h"
#include "core/SheetSettings.h"
#include "key/AnswerKey.h"
#include "report/io/DocumentFiles.h"
#include "report/io/FileBytes.h"
#include "sheets/SheetForm.h"
#include "sheets/SheetJob.h"
#include "tests/support/OffscreenApplication.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace cuentas;

namespace {

SheetSettings settings(int sheets) {
    WorksheetRequest request;
    request.kind = "2-cifras-dificil";
    request.page.n_paginas = sheets;
    return sheetSettings(request);
}

std::vector<Pupil> classOf(int pupils) {
    std::vector<Pupil> out;
    // Counting starts at 1, so classOf(30) gives pupils numbered 1 to 30, each with a different
    // name.
    for (int i = 1; i <= pupils; ++i)
        out.push_back({"Alumno número " + std::to_string(i) + " Pérez Núñez", i});
    return out;
}

QTemporaryDir &outputDir() {
    // Made on the first call and kept until the program exits, when Qt deletes the directory and
    // what is in it.
    static QTemporaryDir dir;
    return dir;
}

// As cuentas-cli writes them: both made side by side, the key a page at a time, then both saved.
bool writeBoth(const Document &sheets) {
    const auto key = AnswerKey::pagesOf(sheets, DivisionStyle::ConResta, nullptr);
    if (!key)
        return false;
    const DocumentPages pages(sheets);
    const auto outputs = FileBytes::make(
        {{&pages, DocumentFormat::Pdf, outputDir().filePath(QStringLiteral("hojas.pdf"))},
         {&*key, DocumentFormat::Pdf, outputDir().filePath(QStringLiteral("solucionario.pdf"))}},
        nullptr);
    return outputs && SaveSet::write(*outputs, {}, nullptr);
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void classTwoFiles(benchmark::State &state) {
    const std::vector<Pupil> pupils = classOf(int(state.range(0)));
    for (auto _ : state) {
        if (!writeBoth(SheetJob(settings(int(state.range(1))), pupils).generate(48213))) {
            state.SkipWithError("not written");
            break;
        }
    }
    state.counters["sheets"] = double(state.range(0) * state.range(1));
    state.counters["peak_MB"] = peakMegabytes();
}

void classPerPupil(benchmark::State &state) {
    const std::vector<Pupil> pupils = classOf(int(state.range(0)));
    const QString folder = outputDir().filePath(QStringLiteral("clase"));
    QDir().mkpath(folder);
    for (auto _ : state) {
        const Document sheets = SheetJob(settings(int(state.range(1))), pupils).generate(48213);
        const auto files =
            ClassFolder::outputs(folder, pupils, sheets, DivisionStyle::ConResta, nullptr);
        if (!files || !SaveSet::write(*files, {}, nullptr)) {
            state.SkipWithError("not written");
            break;
        }
    }
    state.counters["files"] = double(2 * state.range(0));
}

void oneKind(benchmark::State &state) {
    for (auto _ : state) {
        const auto form = createSheetForm(settings(int(state.range(0))));
        if (!writeBoth(form->generate(48213))) {
            state.SkipWithError("not written");
            break;
        }
    }
    state.counters["sheets"] = double(state.range(0));
}

} // namespace

BENCHMARK(classTwoFiles)->Args({30, 3})->Unit(benchmark::kMillisecond);
BENCHMARK(classTwoFiles)->Args({100, 99})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(classPerPupil)->Args({30, 3})->Unit(benchmark::kMillisecond);
BENCHMARK(oneKind)->Arg(99)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    const auto app = startOffscreenApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
