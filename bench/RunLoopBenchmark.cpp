// SPDX-License-Identifier: GPL-3.0-or-later
// Free-runs the counting loop headless through the scripted platform, with the window
// models but no views, and reports lines per wall-clock second and the peak resident
// memory. Every run's end state is checked; a wrong one fails the benchmark.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "bench/CountingLoop.h"
#include "machine/FlagRules.h"
#include "tests/rig/WindowRig.h"

namespace {

using namespace hc11;

long long peakResidentKib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

void freeRun(benchmark::State& state, const bench::CountingLoop& loop, FlagRules rules = FlagRules::Taught,
             bool batches = true) {
    test::WindowRig rig;
    rig.parts.cpuFlagsMenu.choose(rules);
    rig.parts.runner.batchesAllowed = batches;
    bench::WriteCountingLoop(rig.form, loop);
    long long lines = 0;
    double seconds = 0;
    for (auto _ : state) {
        rig.platform.clearShown();
        const bench::RunStart start(rig.machine());
        const auto t0 = std::chrono::steady_clock::now();
        rig.parts.runMenu.mnuRunFrmStrt_Click();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const long long processed = rig.parts.runner.linesProcessed();
        const std::string fault =
            bench::EndStateFault(rig.form, loop, start, rig.platform.shownTexts(), processed);
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            return;
        }
        lines += processed;
    }
    state.counters["lines_per_second"] = seconds > 0 ? static_cast<double>(lines) / seconds : 0;
    state.counters["lines_per_run"] = static_cast<double>(bench::CountingLoopLines(loop));
    state.counters["peak_rss_kib"] = static_cast<double>(peakResidentKib());
}

// The loop of the bare interpreter, with offsets and direct stores.
void BM_FreeRunCountingLoop(benchmark::State& state) { freeRun(state, bench::CountingLoop{600, false}); }
BENCHMARK(BM_FreeRunCountingLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The same loop with its branches naming their labels and its stores indexed by X.
void BM_FreeRunLabelsAndIndexedStores(benchmark::State& state) { freeRun(state, bench::CountingLoop{400, true}); }
BENCHMARK(BM_FreeRunLabelsAndIndexedStores)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Both loops with the real CPU's flags, whose rules the performers read as they run; the
// loop's instructions set the same flags under either rule, so the end state is the same.
void BM_FreeRunCountingLoopRealFlags(benchmark::State& state) {
    freeRun(state, bench::CountingLoop{600, false}, FlagRules::Real);
}
BENCHMARK(BM_FreeRunCountingLoopRealFlags)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_FreeRunLabelsAndIndexedStoresRealFlags(benchmark::State& state) {
    freeRun(state, bench::CountingLoop{400, true}, FlagRules::Real);
}
BENCHMARK(BM_FreeRunLabelsAndIndexedStoresRealFlags)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The counting loop without the kernel's batches: every line through the executor and the
// machine's display operations, as a run goes while something is typed into the panel or a
// board follows every write.
void BM_FreeRunCountingLoopLineByLine(benchmark::State& state) {
    freeRun(state, bench::CountingLoop{600, false}, FlagRules::Taught, false);
}
BENCHMARK(BM_FreeRunCountingLoopLineByLine)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
