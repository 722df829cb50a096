// SPDX-License-Identifier: GPL-3.0-or-later
// A program that prints one character a line, free-run headless, for a thousand up to a
// million characters: the time per character must stay what it is for the first thousand
// (the complexity Google Benchmark fits should read O(N)). Every run's printed text is
// checked: what the output events told, and that the status box showed all of it before
// the run's end emptied it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "machine/Codes.h"
#include "numtext/NumberText.h"
#include "tests/rig/WindowRig.h"
#include "tests/rig/WindowSide.h"

namespace {

using namespace hc11;

constexpr char kPrinted = '*';
constexpr int kMostPerPass = 50000;  // X counts the inner loop; Y the passes

std::string hex(std::int32_t value, int digits) {
    std::string text = "$";
    AppendHex(text, static_cast<std::uint32_t>(value), digits);
    return text;
}

//          LDAA #'*'
//          LDY  #passes
//   OUTER  LDX  #perPass
//   INNER  OUTA A
//          DEX
//          BNE  INNER
//          DEY
//          BNE  OUTER
void writePrintLoop(frmCPU_68HC11& form, int characters) {
    MainWindowParts& parts = test::WindowSide::of(form);
    const int perPass = std::min(characters, kMostPerPass);
    const int passes = characters / perPass;
    ProgramLines& lines = parts.lines;
    lines.removeAllLines();
    lines.setWriteSwitch(true);
    lines.setEditMode(EditMode::Append);
    const auto back = [&](int target) { return hex((target - (lines.count() + 1)) & 0xFF, 2); };
    lines.WriteInstructionLine(code::LDA, kRegA, kModeImmediate, "", hex(kPrinted, 2), -1);
    lines.WriteInstructionLine(code::LD, kRegY, kModeImmediate, "", hex(passes, 4), -1);
    const int outer = lines.count();
    lines.WriteInstructionLine(code::LD, kRegX, kModeImmediate, "", hex(perPass, 4), -1);
    const int inner = lines.count();
    lines.WriteInstructionLine(code::OUTA, kRegA, kModeImmediate, "", "", -1);
    lines.WriteInstructionLine(code::DE, kRegX, kModeImmediate, "", "", -1);
    lines.WriteInstructionLine(code::BNE, kRegNone, kModeTarget, "", back(inner), -1);
    lines.WriteInstructionLine(code::DE, kRegY, kModeImmediate, "", "", -1);
    lines.WriteInstructionLine(code::BNE, kRegNone, kModeTarget, "", back(outer), -1);
}

void BM_PrintCharacters(benchmark::State& state) {
    const int characters = static_cast<int>(state.range(0));
    test::WindowRig rig;
    writePrintLoop(rig.form, characters);
    std::string told;
    rig.parts.output.printed.connect([&told](char c) { told.push_back(c); });
    rig.parts.output.cleared.connect([&told] { told.clear(); });
    std::size_t longestShown = 0;
    rig.parts.Text5.textChanged.connect(
        [&] { longestShown = std::max(longestShown, rig.parts.Text5.text().size()); });
    const std::string want(static_cast<std::size_t>(characters), kPrinted);
    for (auto _ : state) {
        state.PauseTiming();
        told.clear();
        rig.parts.Text5.setText("");
        longestShown = 0;
        state.ResumeTiming();
        rig.parts.runMenu.mnuRunFrmStrt_Click();
        state.PauseTiming();
        if (told != want || longestShown != want.size()) {
            state.SkipWithError(("printed " + std::to_string(told.size()) + " characters, the status box showed " +
                                 std::to_string(longestShown) + "; wanted " +
                                 std::to_string(characters) + " '*'")
                                    .c_str());
            return;
        }
        state.ResumeTiming();
    }
    state.SetComplexityN(characters);
    state.counters["characters_per_second"] =
        benchmark::Counter(static_cast<double>(characters), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PrintCharacters)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
