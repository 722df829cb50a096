// Free-runs a counting loop headless through the scripted platform, with the window
// models but no views, and reports lines per second and the peak resident memory.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "machine/InstructionSet.h"
#include "tests/rig/WindowRig.h"

namespace {

using namespace hc11;

constexpr int kOuterCount = 12000;
// LDX #0; then per outer pass: LDAA #$10, sixteen passes of (STAA, DECA, STAA, CMPA, BNE),
// INX, CPX, BNE.
constexpr long long kLinesPerRun = 1 + kOuterCount * (1 + 16 * 5 + 3);

void buildCountingLoop(test::WindowRig& rig) {
    rig.addLine(code::LD, "$0000", kModeImmediate, kRegX);
    rig.addLine(code::LDA, "$10", kModeImmediate, kRegA);
    rig.addLine(code::STA, "$0100", kModeExtended, kRegA);
    rig.addLine(code::DEC, "", kModeImmediate, kRegA);
    rig.addLine(code::STA, "$0101", kModeExtended, kRegA);
    rig.addLine(code::CMP, "$00", kModeImmediate, kRegA);
    rig.addLine(code::BNE, "$fb", kModeTarget);
    rig.addLine(code::IN, "", kModeImmediate, kRegX);
    rig.addLine(code::CP, "$2ee0", kModeImmediate, kRegX);
    rig.addLine(code::BNE, "$f7", kModeTarget);
}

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

void BM_FreeRunCountingLoop(benchmark::State& state) {
    test::WindowRig rig;
    buildCountingLoop(rig);
    long long lines = 0;
    for (auto _ : state) {
        rig.form.runMenu.mnuRunFrmStrt_Click();
        if (rig.machine().reg(kRegX) != kOuterCount) {
            state.SkipWithError("the loop did not count to its end");
            return;
        }
        lines += kLinesPerRun;
    }
    state.counters["lines_per_second"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    state.counters["lines_per_run"] = static_cast<double>(kLinesPerRun);
    state.counters["peak_rss_kib"] = static_cast<double>(peakResidentKib());
}
BENCHMARK(BM_FreeRunCountingLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
