// Solucionario clicked in the sheets' preview, as a user does it: 99 sheets of the kind with the
// most problems a page, and a class of 30 pupils with 99 sheets each, the preview maximised on a
// 1920 × 1080 screen, the command triggered, and the events handled until the key's window has
// painted its first page. Closing the key window is outside the time. The screen is the
// offscreen platform's, set up from a file, as no display is needed.

#include "bench/OffscreenScreen.h"
#include "core/SheetSettings.h"
#include "preview/AnswerKeyWindow.h"
#include "preview/SheetsPreviewWindow.h"
#include "sheets/SheetForm.h"
#include "ui/Application.h"
#include "viewer/PageCanvas.h"
#include "viewer/PageView.h"
#include "viewer/ThumbnailModel.h"

#include <QAction>
#include <QElapsedTimer>

#include <map>

#include <benchmark/benchmark.h>

using namespace cuentas;

namespace {

constexpr int kSheets = 99;
constexpr int kPupils = 30;

void process() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The preview of the sheets, or of a class's: made once, and shown.
SheetsPreviewWindow &sheetsWindow(int pupils) {
    static std::map<int, SheetsPreviewWindow *> windows;
    SheetsPreviewWindow *&window = windows[pupils];
    if (!window) {
        const SheetSettings settings = sheetSettings(
            {.kind = "1-cifra-dificil", .page = {.n_paginas = kSheets}, .semilla = {}});
        auto job = std::make_unique<SheetJob>(settings);
        Document document = job->generate(48213);
        window = new SheetsPreviewWindow(std::move(job), std::move(document));
        window->showMaximized();
        if (pupils > 0) {
            std::vector<Pupil> list;
            for (int i = 1; i <= pupils; ++i)
                list.push_back({"Alumno número " + std::to_string(i) + " Pérez Núñez", i});
            window->showClass(std::move(list));
        }
        for (int i = 0; i < 20; ++i)
            process();
    }
    return *window;
}

void openAnswerKey(benchmark::State &state) {
    SheetsPreviewWindow &window = sheetsWindow(int(state.range(0)));
    QAction *answerKey = window.findChild<QAction *>(QStringLiteral("answerKey"));
    QElapsedTimer timer;
    qint64 commandNs = 0;
    double firstMs = -1;
    for (auto _ : state) {
        timer.start();
        answerKey->trigger();
        commandNs += timer.nsecsElapsed();
        AnswerKeyWindow *key = window.answerKeyWindow();
        if (!key) {
            state.SkipWithError("no key window");
            break;
        }
        const PageCanvas *canvas = key->pageView()->canvas();
        for (int i = 0; i < 1000 && canvas->renderCount() == 0; ++i)
            process();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        if (firstMs < 0)
            firstMs = seconds * 1000;
        if (canvas->renderCount() == 0) {
            state.SkipWithError("the key's page was never painted");
            break;
        }
        // What else the opening painted, once it has settled: the page once, and only the
        // thumbnails in sight.
        for (int i = 0; i < 5; ++i)
            process();
        state.counters["page_renders"] = canvas->renderCount();
        state.counters["thumbnails"] = key->thumbnailModel()->paintedCount();
        state.counters["key_width"] = key->width();
        state.counters["key_height"] = key->height();
        key->close();
        process();
    }
    // The first opening, with nothing of a key window made before it; and the command's own
    // part: the key made, its window built and shown, before any painting.
    state.counters["first_ms"] = firstMs;
    state.counters["command_ms"] = double(commandNs) / 1e6 / double(state.iterations());
}

} // namespace

int main(int argc, char *argv[]) {
    const OffscreenScreen screen(1920, 1080);
    Application app(argc, argv);

    benchmark::RegisterBenchmark("OpenAnswerKey/1-cifra-dificil-99", openAnswerKey)
        ->Arg(0)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(30);
    benchmark::RegisterBenchmark("OpenAnswerKey/class-30-x-99", openAnswerKey)
        ->Arg(kPupils)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(10);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
