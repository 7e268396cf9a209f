// Building the main window: every picture drawn, the fonts, the 99 controls and the first
// frame composed. The glyph cache lives for the whole process, so the first build (the one a
// user waits for) is timed once before the benchmarks run and shown as first_build_ms.
#include "BuildBench.h"

#include "app/astabilni_obvod.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>
#include <optional>

namespace bench {
namespace {

double gFirstBuildMs = 0;
double gWindowHeapBytes = 0;

double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

void BM_BuildWindow(benchmark::State& state) {
    std::optional<app::TForm1> form;
    for (auto _ : state) {
        form.emplace();
        benchmark::DoNotOptimize(form->Frame().Row(0));
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.counters["first_build_ms"] = gFirstBuildMs;
    state.counters["heap_bytes"] = gWindowHeapBytes;
}
BENCHMARK(BM_BuildWindow)->Unit(benchmark::kMillisecond);

} // namespace

void MeasureFirstBuild() {
    const double heapBefore = HeapInUse();
    const auto start = std::chrono::steady_clock::now();
    std::optional<app::TForm1> form(std::in_place);
    const auto end = std::chrono::steady_clock::now();
    gFirstBuildMs = std::chrono::duration<double, std::milli>(end - start).count();
    gWindowHeapBytes = HeapInUse() - heapBefore;
}

} // namespace bench
