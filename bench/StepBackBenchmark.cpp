// SPDX-License-Identifier: GPL-3.0-or-later
// Free-runs the counting loop headless with the step-back history off and on, alternating
// in one run so both see the same machine, and reports the lines per second of each and the
// cost of the history a line. Every run's end state is checked, and with the history on,
// the lines it kept; a wrong one fails the benchmark.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/CountingLoop.h"
#include "tests/rig/WindowRig.h"

namespace {

using namespace hc11;

void BM_FreeRunWithAndWithoutHistory(benchmark::State& state) {
    test::WindowRig rig;
    const bench::CountingLoop loop{600, false};
    bench::WriteCountingLoop(rig.form, loop);
    LineHistory& history = rig.parts.stepBackMenu.history;
    double seconds[2] = {0, 0};
    long long lines[2] = {0, 0};
    for (auto _ : state) {
        for (int on = 0; on < 2; ++on) {
            history.setEnabled(on == 1);
            rig.platform.clearShown();
            const bench::RunStart start(rig.machine());
            const auto t0 = std::chrono::steady_clock::now();
            rig.parts.runMenu.mnuRunFrmStrt_Click();
            seconds[on] += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            const long long processed = rig.parts.runner.linesProcessed();
            std::string fault = bench::EndStateFault(rig.form, loop, start, rig.platform.shownTexts(), processed);
            const auto kept = static_cast<long long>(history.linesHeld());
            const auto wanted = on ? std::min<long long>(processed, static_cast<long long>(history.capacity())) : 0;
            if (fault.empty() && kept != wanted)
                fault = "the history kept " + std::to_string(kept) + " lines, not " + std::to_string(wanted);
            if (!fault.empty()) {
                state.SkipWithError(fault.c_str());
                return;
            }
            lines[on] += processed;
        }
    }
    const double off = seconds[0] > 0 ? static_cast<double>(lines[0]) / seconds[0] : 0;
    const double on = seconds[1] > 0 ? static_cast<double>(lines[1]) / seconds[1] : 0;
    state.counters["lines_per_second_history_off"] = off;
    state.counters["lines_per_second_history_on"] = on;
    state.counters["history_cost_percent"] = on > 0 ? (off / on - 1.0) * 100.0 : 0;
}
BENCHMARK(BM_FreeRunWithAndWithoutHistory)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
