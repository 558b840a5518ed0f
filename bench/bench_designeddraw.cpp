// What a teacher waits for in "Divisiones a medida": the choice weighed again at every key typed
// (its plan, and the list of its divisions when they are few), and a set of 99 sheets drawn
// without a division twice.
#include "core/DesignedDraw.h"

#include <benchmark/benchmark.h>

using namespace cuentas;

namespace {

DivisionChoices placed(DivisionChoices choices, LugarCero lugar) {
    choices.lugar_cero = lugar;
    return choices;
}

DivisionChoices decimals(DivisionChoices choices, int dividendo, int divisor, int cociente) {
    choices.decimales_dividendo = dividendo;
    choices.decimales_divisor = divisor;
    choices.decimales_cociente = cociente;
    return choices;
}

DivisionChoices choice(int index) {
    switch (index) {
    case 4: // 3, 7, 12, 1 cifra y 2 decimales: a few hundred, listed
        return decimals({0, {{3, 3}, {7, 7}, {12, 12}}, {1, 1}, Restos::Mezcladas}, 2, 0, 0);
    case 5: // 2 cifras y 2 decimales, 4 cifras, milésimas, ceros: walked until too many
        return decimals({2, {}, {4, 4}, Restos::Mezcladas, true}, 0, 2, 3);
    case 6: // 0,01 to 99,99, 6 cifras, con resto, ceros: the longest walk
        return decimals({0, {{1, 9999}}, {6, 6}, Restos::ConResto, true}, 0, 2, 1);
    case 0: // entre 7, 4 cifras, exactas: 1286 divisions, listed
        return {0, {{7, 7}}, {4, 4}, Restos::Exactas, false};
    case 1: // 2 cifras, 4 cifras, exactas, 0 in the middle: a few thousand, listed
        return placed({2, {}, {4, 4}, Restos::Exactas, true}, LugarCero::EnMedio);
    case 2: // 1 to 99999 as a list, 9 figures, 0 in the middle: too many to list
        return placed({0, {{1, 99999}}, {9, 9}, Restos::Mezcladas, true}, LugarCero::EnMedio);
    default: // 5 cifras, 5-6 cifras, con resto, 0 at the end
        return placed({5, {}, {5, 6}, Restos::ConResto, true}, LugarCero::AlFinal);
    }
}

void choiceWeighed(benchmark::State &state) {
    const DivisionChoices c = choice(int(state.range(0)));
    for (auto _ : state) {
        DesignedDraw draw(c);
        benchmark::DoNotOptimize(draw.possible());
    }
}

// 99 sheets of fifteen.
void setDrawn(benchmark::State &state) {
    const DesignedDraw draw(choice(int(state.range(0))));
    std::uint32_t seed = 0;
    for (auto _ : state) {
        std::mt19937 stream(seed++);
        DesignedDraw::Drawn drawn;
        for (int i = 0; i < 99 * 15; ++i)
            benchmark::DoNotOptimize(draw.drawNew(stream, drawn));
    }
}

} // namespace

BENCHMARK(choiceWeighed)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(setDrawn)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
