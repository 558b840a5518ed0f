// Aceptar in a sheets dialog, as the program then runs it: the sheets made, their preview made and
// shown maximised on a 1920 × 1080 screen, and the events handled until its first page is painted;
// 99 sheets of the kind with the most problems a page, and a class of 30 pupils with 99 sheets
// each. Counters split the time: the sheets made, the window made and shown, the painting.

#include "bench/OffscreenScreen.h"
#include "core/SheetSettings.h"
#include "preview/SheetsPreviewWindow.h"
#include "sheets/SheetJob.h"
#include "ui/Application.h"
#include "viewer/PageCanvas.h"
#include "viewer/PageView.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <tuple>

using namespace cuentas;

namespace {

constexpr int kSheets = 99;

void process() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void openPreview(benchmark::State &state) {
    std::vector<Pupil> pupils;
    for (int i = 1; i <= state.range(0); ++i)
        pupils.push_back({"Alumno número " + std::to_string(i) + " Pérez Núñez", i});
    const SheetSettings settings =
        sheetSettings({.kind = "1-cifra-dificil", .page = {.n_paginas = kSheets}, .semilla = {}});
    double madeMs = 0;
    double shownMs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        auto job = std::make_unique<SheetJob>(settings, pupils);
        Document document = job->generate(48213);
        madeMs += double(timer.nsecsElapsed()) / 1e6;
        auto *window = new SheetsPreviewWindow(std::move(job), std::move(document));
        window->showMaximized();
        shownMs += double(timer.nsecsElapsed()) / 1e6;
        const PageCanvas *canvas = window->pageView()->canvas();
        for (int i = 0; i < 1000 && canvas->renderCount() == 0; ++i)
            process();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (canvas->renderCount() == 0) {
            state.SkipWithError("the page was never painted");
            break;
        }
        window->close();
        process();
    }
    state.counters["made_ms"] = madeMs / double(state.iterations());
    state.counters["shown_ms"] = shownMs / double(state.iterations());
}

} // namespace

int main(int argc, char *argv[]) {
    const OffscreenScreen screen(1920, 1080);
    Application app(argc, argv);

    // The sheets of no class, and a class: its pupils, and fewer runs of the longer job.
    for (const auto &[name, pupils, runs] : {std::tuple{"OpenPreview/1-cifra-dificil-99", 0, 30},
                                             std::tuple{"OpenPreview/class-30-x-99", 30, 10}})
        benchmark::RegisterBenchmark(name, openPreview)
            ->Arg(pupils)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(runs);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
