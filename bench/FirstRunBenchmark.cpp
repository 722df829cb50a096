// SPDX-License-Identifier: GPL-3.0-or-later
// The first free run of a long straight-line program against the second: 100,000 lines of
// loads, stores, increments and adds written as the palette writes them, run headless from
// the first line, twice. The first run decodes every line; the second finds them decoded.
// Reports nanoseconds a line for each and their ratio (the goal: the first within 2x of the
// second). Both runs' end state is checked; a wrong one fails the benchmark.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "numtext/NumberText.h"
#include "tests/rig/WindowRig.h"
#include "tests/rig/WindowSide.h"

namespace {

using namespace hc11;

constexpr int kLines = 100000;
constexpr int kStoreAt = 0x30;

std::string hex(int value, int digits) {
    std::string text = "$";
    AppendHex(text, static_cast<std::uint32_t>(value), digits);
    return text;
}

// Blocks of four lines: LDAA #block, STAA $30, INCB, ADDA #$01.
void writeProgram(frmCPU_68HC11& form) {
    MainWindowParts& parts = test::WindowSide::of(form);
    ProgramLines& lines = parts.lines;
    lines.setWriteSwitch(true);
    lines.setEditMode(EditMode::Append);
    for (int i = 0; i < kLines; ++i) {
        switch (i % 4) {
            case 0: lines.WriteInstructionLine(code::LDA, kRegA, kModeImmediate, "", hex((i / 4) & 0xFF, 2), -1); break;
            case 1: lines.WriteInstructionLine(code::STA, kRegA, kModeDirect, "", hex(kStoreAt, 2), -1); break;
            case 2: lines.WriteInstructionLine(code::INC, kRegB, kModeImmediate, "", "", -1); break;
            default: lines.WriteInstructionLine(code::ADD, kRegA, kModeImmediate, "", hex(1, 2), -1); break;
        }
    }
}

// Empty when a run from B = 0 left what the program must: the last block loads 24,999 & $FF
// (167), stores it and adds 1; B counts the 25,000 blocks; the flags are the add's (168 is
// negative, nothing carries); the last line is selected and "Done" was the only box.
std::string endStateFault(test::WindowRig& rig) {
    const Machine& m = rig.parts.machine;
    const int last = ((kLines / 4) - 1) & 0xFF;
    if (m.reg(kRegA) != last + 1) return "A is " + std::to_string(m.reg(kRegA));
    if (m.reg(kRegB) != ((kLines / 4) & 0xFF)) return "B is " + std::to_string(m.reg(kRegB));
    if (m.ram(kStoreAt) != last) return "RAM $30 holds " + std::to_string(m.ram(kStoreAt));
    if (m.FlagsString() != "sxhiNzvc") return "the flags read " + m.FlagsString();
    if (rig.parts.Text2[IndexOf(kRegA)].text() != Num2HexStr(last + 1, 8)) return "A's box reads " + rig.parts.Text2[IndexOf(kRegA)].text();
    if (rig.parts.lines.selected() != kLines - 1) return "the last line is not selected";
    if (rig.parts.runner.linesProcessed() != kLines) return "the run counted " + std::to_string(rig.parts.runner.linesProcessed());
    if (rig.platform.shownTexts() != std::vector<std::string>{"Done"}) return "the run did not end by \"Done\" alone";
    return {};
}

// Seconds a run from the first line took, B set to 0 first; `fault` says what it left wrong.
double runSeconds(test::WindowRig& rig, std::string& fault) {
    rig.setReg(kRegB, 0);
    rig.platform.clearShown();
    const auto t0 = std::chrono::steady_clock::now();
    rig.parts.runMenu.mnuRunFrmStrt_Click();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (fault.empty()) fault = endStateFault(rig);
    return seconds;
}

void BM_FirstRunAgainstSecond(benchmark::State& state) {
    double first = 0, second = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<test::WindowRig>();
        writeProgram(rig->form);
        state.ResumeTiming();
        std::string fault;
        first += runSeconds(*rig, fault);
        second += runSeconds(*rig, fault);
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            return;
        }
        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations()) * kLines;
    state.counters["first_run_ns_per_line"] = first * 1e9 / runs;
    state.counters["second_run_ns_per_line"] = second * 1e9 / runs;
    state.counters["first_to_second"] = first / second;
}
BENCHMARK(BM_FirstRunAgainstSecond)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
