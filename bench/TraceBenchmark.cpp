// SPDX-License-Identifier: GPL-3.0-or-later
// Free-runs the counting loop headless with the trace window never opened, open, and
// closed again, in turn in one run so all three see the same machine, and reports the
// lines per second of each and what the open window costs a line. Every run's end state is
// checked; with the window open, the lines its ring holds (the newest the run processed,
// the last with the machine's registers), and closed, that it heard nothing.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/CountingLoop.h"
#include "tests/rig/WindowRig.h"
#include "tests/rig/WindowSide.h"

namespace {

using namespace hc11;

enum Window { NeverOpened, Open, Closed, kWindows };

// Empty when the ring holds what a run of `processed` lines while open leaves.
std::string ringFault(const frmCPU_68HC11& form, const TraceRing& ring, long long processed, std::uint64_t before,
                      bool open) {
    const MainWindowParts& parts = test::WindowSide::of(form);
    if (!open) return ring.revision() == before ? "" : "the closed window heard the run";
    const auto wanted = std::min<long long>(processed, static_cast<long long>(ring.capacity()));
    if (static_cast<long long>(ring.size()) != wanted)
        return "the trace holds " + std::to_string(ring.size()) + " lines, not " + std::to_string(wanted);
    const TracedLine& last = ring.at(ring.size() - 1);
    if (last.index != parts.InstructionList.listIndex() || last.registers != parts.machine.state().registers)
        return "the trace's newest line is not the run's last";
    return "";
}

void BM_FreeRunWithTheTraceWindow(benchmark::State& state) {
    test::WindowRig rig;
    const bench::CountingLoop loop{600, false};
    bench::WriteCountingLoop(rig.form, loop);
    rig.parts.menu("mnuRunTrace").click();
    frmTRACE& trace = *rig.parts.traceMenu.windowIfCreated();
    trace.setVisible(false);
    double seconds[kWindows] = {0, 0, 0};
    long long lines[kWindows] = {0, 0, 0};
    for (auto _ : state) {
        for (int window = NeverOpened; window < kWindows; ++window) {
            // Never opened is closed before any line was heard: the same call, none set.
            trace.setVisible(window == Open);
            const std::uint64_t before = trace.ring.revision();
            rig.platform.clearShown();
            const bench::RunStart start(rig.machine());
            const auto t0 = std::chrono::steady_clock::now();
            rig.parts.runMenu.mnuRunFrmStrt_Click();
            seconds[window] += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            const long long processed = rig.parts.runner.linesProcessed();
            std::string fault = bench::EndStateFault(rig.form, loop, start, rig.platform.shownTexts(), processed);
            if (fault.empty()) fault = ringFault(rig.form, trace.ring, processed, before, window == Open);
            if (!fault.empty()) {
                state.SkipWithError(fault.c_str());
                return;
            }
            lines[window] += processed;
        }
    }
    double rate[kWindows];
    for (int w = 0; w < kWindows; ++w) rate[w] = seconds[w] > 0 ? static_cast<double>(lines[w]) / seconds[w] : 0;
    state.counters["lines_per_second_never_opened"] = rate[NeverOpened];
    state.counters["lines_per_second_open"] = rate[Open];
    state.counters["lines_per_second_closed"] = rate[Closed];
    state.counters["open_cost_percent"] = rate[Open] > 0 ? (rate[NeverOpened] / rate[Open] - 1.0) * 100.0 : 0;
    state.counters["closed_cost_percent"] = rate[Closed] > 0 ? (rate[NeverOpened] / rate[Closed] - 1.0) * 100.0 : 0;
}
BENCHMARK(BM_FreeRunWithTheTraceWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
