// The first preview of a run, as after the first Aceptar: one sheet made, its preview made and
// shown maximised, and the events handled until its first page is painted. Only the first one of
// a process pays for finding the windows' icons, so each process times one; run it several times
// (under Xvfb, `DISPLAY=:N bench_firstpreview` uses that display; without one, the offscreen
// platform on a 1920 × 1080 screen).

#include "bench/OffscreenScreen.h"
#include "core/SheetSettings.h"
#include "preview/SheetsPreviewWindow.h"
#include "sheets/SheetJob.h"
#include "ui/Application.h"
#include "viewer/PageCanvas.h"
#include "viewer/PageView.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

using namespace cuentas;

namespace {

void process() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void firstPreview(benchmark::State &state) {
    const SheetSettings settings =
        sheetSettings({.kind = "inicio-1", .page = {.n_paginas = 1}, .semilla = {}});
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        auto job = std::make_unique<SheetJob>(settings);
        Document document = job->generate(48213);
        auto *window = new SheetsPreviewWindow(std::move(job), std::move(document));
        window->showMaximized();
        const PageCanvas *canvas = window->pageView()->canvas();
        for (int i = 0; i < 100000 && canvas->renderCount() == 0; ++i)
            process();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (canvas->renderCount() == 0)
            state.SkipWithError("the page was never painted");
        window->close();
        process();
    }
}

} // namespace

int main(int argc, char *argv[]) {
    std::optional<OffscreenScreen> screen;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        screen.emplace(1920, 1080);
    Application app(argc, argv);
    benchmark::RegisterBenchmark("FirstPreview/inicio-1", firstPreview)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
