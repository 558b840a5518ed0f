// A class of 30 pupils with 3 sheets each of "2-cifras-dificil": the sheets and the key written
// as two PDFs of the whole class, and as two PDFs a pupil in a folder (--por-alumno); beside
// them, 99 sheets of the same kind and their key, the largest job of no class.

#include "app/cli/ClassFolder.h"
#include "core/SheetSettings.h"
#include "key/AnswerKey.h"
#include "report/io/DocumentFiles.h"
#include "sheets/SheetForm.h"
#include "sheets/SheetJob.h"
#include "tests/support/OffscreenApplication.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
    for (int i = 1; i <= pupils; ++i)
        out.push_back({"Alumno número " + std::to_string(i) + " Pérez Núñez", i});
    return out;
}

QTemporaryDir &outputDir() {
    static QTemporaryDir dir;
    return dir;
}

// As cuentas-cli writes them: both made, then both saved.
bool writeBoth(const Document &sheets) {
    const auto key = AnswerKey::of(sheets, DivisionStyle::ConResta, nullptr);
    if (!key)
        return false;
    QList<SaveSet::Output> outputs;
    for (const auto &[document, name] : {std::pair{&sheets, QStringLiteral("hojas.pdf")},
                                         std::pair{&*key, QStringLiteral("solucionario.pdf")}}) {
        const QString path = outputDir().filePath(name);
        auto bytes = DocumentFiles::bytes(*document, DocumentFormat::Pdf, path, nullptr);
        if (!bytes)
            return false;
        outputs.append({path, std::move(*bytes)});
    }
    return SaveSet::write(outputs, {}, nullptr);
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
BENCHMARK(classPerPupil)->Args({30, 3})->Unit(benchmark::kMillisecond);
BENCHMARK(oneKind)->Arg(99)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    const auto app = startOffscreenApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
