// The key of the largest job, 99 sheets, per worksheet kind and style: the problems drawn with
// the sheets' row cycle from a fixed seed, the key laid out, and both written to a PDF file; and
// the layout alone; and, apart, the check that the stored problems are the ones the 99 sheets
// show, within their kind's bounds, which AnswerKey::of runs before it lays out a key.

#include "core/SheetSettings.h"
#include "core/WorksheetKinds.h"
#include "key/AnswerKey.h"
#include "key/KeyCheck.h"
#include "report/io/DocumentFiles.h"
#include "sheets/SheetForm.h"
#include "tests/key/ProblemSamples.h"
#include "tests/support/OffscreenApplication.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace cuentas;

namespace {

// Every benchmark here uses the same count and seed, so timings of the two styles of a kind are
// taken on the same problems and can be compared between runs.
constexpr int kSheets = 99;
constexpr std::uint32_t kSeed = 7;

// What one key benchmark needs, copied into it at registration. The kind is only pointed to, so it
// must stay alive until the benchmarks have run.
struct Job {
    const WorksheetKind *kind;
    DivisionStyle style;
};

KeySettings settingsFor(const Job &job) {
    return KeySettings::of(*job.kind, kSeed, job.style);
}

// Called after the timed loop, so the counting adds nothing to the time measured.
void countItems(benchmark::State &state, const Document &document) {
    qsizetype items = 0;
    for (const Page &page : document.pages)
        items += page.items.size();
    state.counters["pages"] = double(document.pages.size());
    state.counters["items"] = double(items);
}

// The problems are drawn before the loop, so only the layout is timed. The key is declared outside
// it so that the last one made can still be counted.
void buildKey(benchmark::State &state, Job job) {
    const auto problems = ProblemSamples::drawn(*job.kind, kSheets, kSeed);
    Document key;
    for (auto _ : state) {
        key = AnswerKey::build(problems, settingsFor(job));
        benchmark::DoNotOptimize(key.pages.data());
    }
    countItems(state, key);
}

// Here the drawing is inside the loop and so is timed with the layout and the writing. Each pass
// writes to the same path, in a folder removed when the function returns.
void drawBuildAndWritePdf(benchmark::State &state, Job job) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("key.pdf"));
    Document key;
    for (auto _ : state) {
        const auto problems = ProblemSamples::drawn(*job.kind, kSheets, kSeed);
        key = AnswerKey::build(problems, settingsFor(job));
        if (!DocumentFiles::write(key, path, nullptr)) {
            state.SkipWithError("PDF not written");
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            break;
        }
    }
    countItems(state, key);
}

// The sheets and the bounds are made once, untimed; the loop repeats the check alone, and an empty
// fault means that it passed.
void checkSheets(benchmark::State &state, const WorksheetKind *kind) {
    const Document sheets = createSheetForm(sheetSettings({.kind = std::string(kind->id),
                                                           .page = {.n_paginas = kSheets},
                                                           .semilla = {}}))
                                ->generate(kSeed);
    const ProblemBounds bounds = ProblemBounds::of(*kind);
    for (auto _ : state) {
        const QString fault = KeyCheck::fault(sheets, kind->sheet, bounds, QString());
        if (!fault.isEmpty()) {
            state.SkipWithError(qPrintable(fault));
            break;
        }
    }
    countItems(state, sheets);
}

} // namespace

int main(int argc, char *argv[]) {
    const auto app = startOffscreenApplication(argc, argv);

    // Five benchmarks a kind: one check, then two for each of the two styles, named like
    // BuildKey/3-cifras/con-resta.
    for (const WorksheetKind &kind : worksheetKinds()) {
        benchmark::RegisterBenchmark(("CheckSheets/" + std::string(kind.id)).c_str(), checkSheets,
                                     &kind)
            ->Unit(benchmark::kMillisecond);
        for (DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
            const std::string name = std::string(kind.id) + "/" +
                                     (style == DivisionStyle::ConResta ? "con-resta" : "sin-resta");
            benchmark::RegisterBenchmark(("BuildKey/" + name).c_str(), buildKey, Job{&kind, style})
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("KeyAndWritePdf/" + name).c_str(), drawBuildAndWritePdf,
                                         Job{&kind, style})
                ->Unit(benchmark::kMillisecond);
        }
    }

    // Registration has to come before the run, which goes through the benchmarks registered by
    // then.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
