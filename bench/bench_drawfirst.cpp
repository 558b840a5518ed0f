// What draws its problems before it lays them out: a practice round of ten divisions, a class of
// 30 pupils of three sheets made whole (each pupil's key pages named at the feet), and the check
// of that class read back, its pages made again to compare (a key asked of a page file).
#include "core/ClassList.h"
#include "practice/RoundDraw.h"
#include "sheets/RedrawnSheets.h"
#include "sheets/SheetJob.h"
#include "tests/support/OffscreenApplication.h"

#include <benchmark/benchmark.h>

using namespace cuentas;

namespace {

WorksheetRequest request(int sheets) {
    WorksheetRequest made{"3-cifras", {}, 48213u};
    made.page.n_paginas = sheets;
    return made;
}

std::vector<Pupil> classOf(int count) {
    std::vector<Pupil> pupils;
    for (int i = 0; i < count; ++i)
        pupils.push_back({"Alumno " + std::to_string(i + 1), i + 1});
    return pupils;
}

void practiceRound(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(RoundDraw::draw(request(1), 10).problems.data());
}

void classMade(benchmark::State &state) {
    const std::vector<Pupil> pupils = classOf(30);
    for (auto _ : state)
        benchmark::DoNotOptimize(SheetJob(request(3), pupils).generate(48213).pages.size());
}

void classChecked(benchmark::State &state) {
    const Document made = SheetJob(request(3), classOf(30)).generate(48213);
    for (auto _ : state)
        benchmark::DoNotOptimize(RedrawnSheets::of(made)->pages.size());
}

} // namespace

BENCHMARK(practiceRound)->Unit(benchmark::kMillisecond);
BENCHMARK(classMade)->Unit(benchmark::kMillisecond);
BENCHMARK(classChecked)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    const auto app = startOffscreenApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
