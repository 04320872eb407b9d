#pragma once
#include <benchmark/benchmark.h>

namespace bench {

// Times `open` alone, once an iteration, from a closed page: the page shown by the check before
// is closed first and each opening is closed again untimed.
template <typename Open, typename Close>
void TimeReopenings(benchmark::State& state, Open&& open, Close&& close) {
    close();
    for (auto _ : state) {
        open();
        state.PauseTiming();
        close();
        state.ResumeTiming();
    }
}

}  // namespace bench
