// A figure typed in the practice window, as a child types it: the right figure's key pressed on
// a division of mas-3-cifras, con resta, the window maximised on a 1920 × 1080 screen, until
// the board has painted it, or, prueba:1, a figure of the prueba until its line has. What a child
// waits for is the slowest keys, so the figure reported is the 99th percentile (p99_ms), which must
// stay within a frame (16 ms). Going on to the next division, and to a new round, is outside the
// time. The screen is the offscreen platform's, set up from a file, as no display is needed.

#include "bench/OffscreenScreen.h"
#include "practice/DivisionBoard.h"
#include "practice/PracticeWindow.h"
#include "practice/PruebaLine.h"
#include "ui/Application.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace cuentas;

namespace {

void process() {
    QCoreApplication::processEvents();
}

int rightFigure(const PracticeWindow &window) {
    return window.round()->nextFigure();
}

// range(0): 0 times the working's figures, which the board paints, 1 the prueba's, which its
// line paints, the working then typed untimed.
void typeFigure(benchmark::State &state) {
    const bool inPrueba = state.range(0) == 1;
    PracticeWindow window;
    window.findChild<QCheckBox *>(QStringLiteral("withPrueba"))->setChecked(inPrueba);
    window.showMaximized();
    std::uint32_t serie = 48213;
    window.startRound("mas-3-cifras", DivisionStyle::ConResta, 20, serie);
    for (int i = 0; i < 20; ++i)
        process();
    const DivisionBoard *board = window.board();
    const PruebaLine *prueba = window.findChild<PruebaLine *>();
    auto paints = [&] {
        return inPrueba ? prueba->paintCount() : board->paintCount();
    };
    std::vector<double> ms;
    ms.reserve(std::size_t(state.max_iterations));
    QElapsedTimer timer;
    for (auto _ : state) {
        if (inPrueba && !window.round()->current().done()) {
            while (!window.round()->current().done())
                window.typeFigure(rightFigure(window));
            for (int i = 0; i < 20; ++i)
                process();
        }
        const int figure = rightFigure(window);
        const int painted = paints();
        timer.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + figure, Qt::NoModifier,
                        QString(QChar(u'0' + figure)));
        QCoreApplication::sendEvent(window.board(), &press);
        for (int i = 0; i < 1000 && paints() == painted; ++i)
            process();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (paints() == painted) {
            state.SkipWithError("the figure was never painted");
            break;
        }
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1000);
        // On to the next division, or a new round, untimed.
        if (window.round()->divisionDone()) {
            window.enter();
            if (window.round()->finished())
                window.startRound("mas-3-cifras", DivisionStyle::ConResta, 20, ++serie);
            process();
        }
    }
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["max_ms"] = ms.back();
    state.counters["em_px"] = board->emPixels();
}

} // namespace

int main(int argc, char *argv[]) {
    const OffscreenScreen screen(1920, 1080);
    Application app(argc, argv);

    benchmark::RegisterBenchmark("TypeFigure/mas-3-cifras-con-resta", typeFigure)
        ->ArgName("prueba")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(2000);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
