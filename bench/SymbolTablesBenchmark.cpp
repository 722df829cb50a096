// Rebuilds the symbol tables of a long list headless: 100,000 (and 30,000) lines with a label line every
// tenth line whose name an earlier label line already has, branches to the labels and
// operands naming equates. RecalcTables reports each duplicate label line and offers it for
// deletion; the user deletes them all, or keeps them all.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "machine/InstructionSet.h"
#include "program/InstructionLine.h"
#include "tests/rig/WindowRig.h"

namespace {

using namespace hc11;

constexpr int kLabelNames = 50;  // each name opens every fiftieth block of ten lines
constexpr int kEquateNames = 20;

// The list and both tables as a file would have left them: every line names its row.
// Returns the number of label lines.
int writeList(test::WindowRig& rig, int lineCount) {
    frmCPU_68HC11& form = rig.form;
    form.lines.removeAllLines();
    form.Labels[kAddressLabels].clear();
    form.Labels[kEquates].clear();
    for (int e = 0; e < kEquateNames; ++e) {
        const std::string name = "V" + std::to_string(e);
        form.symbols.addEquate(SymbolTables::EquateRowText(name, 0x40 + e));
        form.symbols.setEquateValue(e, 0x40 + e);
        form.InstructionList.addItem(FormatInstructionLine(code::EQU, name, "$" + Num2HexStr(0x40 + e, 8), kModeNone,
                                                           kRegNone, e));
    }
    for (int l = 0; l < kLabelNames; ++l) form.symbols.addAddressLabel("L" + std::to_string(l));
    ListBox& box = form.InstructionList;
    int block = 0;
    for (; box.listCount() < lineCount; ++block) {
        const int label = block % kLabelNames;
        const std::string name = "L" + std::to_string(label);
        if (block < kLabelNames) form.symbols.setLabelLine(label, box.listCount());
        box.addItem(FormatInstructionLine(code::LABEL, name, "", kModeNone, kRegNone, label));
        const int equate = block % kEquateNames;
        box.addItem(FormatInstructionLine(code::LDA, "", "V" + std::to_string(equate), kModeImmediate, kRegA, equate));
        box.addItem(FormatInstructionLine(code::STA, "", "$40", kModeDirect, kRegA, -1));
        box.addItem(FormatInstructionLine(code::INC, "", "", kModeImmediate, kRegA, -1));
        box.addItem(FormatInstructionLine(code::CMP, "", "$10", kModeImmediate, kRegA, -1));
        box.addItem(FormatInstructionLine(code::LDA, "", "$00", kModeImmediate, kRegB, -1));
        box.addItem(FormatInstructionLine(code::STA, "", "V3", kModeDirect, kRegB, 3));
        box.addItem(FormatInstructionLine(code::DEC, "", "", kModeImmediate, kRegB, -1));
        box.addItem(FormatInstructionLine(code::NOP, "", "", kModeNone, kRegNone, -1));
        box.addItem(FormatInstructionLine(code::BNE, "", name, kModeTarget, kRegNone, label));
    }
    form.lines.setModified(false);
    rig.platform.clearShown();
    return block;
}

// `purge`: PurgeTable on the address labels instead, which visits the lines from the last.
void rebuild(benchmark::State& state, MsgAnswer answer, bool purge) {
    test::WindowRig rig;
    double seconds = 0;
    long long questions = 0;
    for (auto _ : state) {
        const int labelLines = writeList(rig, static_cast<int>(state.range(0)));
        const int before = rig.form.lines.count();
        for (int i = 0; i < labelLines; ++i) rig.platform.answerMessages({answer});
        const auto t0 = std::chrono::steady_clock::now();
        if (purge) rig.form.maintenance.PurgeTable(kAddressLabels);
        else rig.form.maintenance.RecalcTables(true, true);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        questions = static_cast<long long>(rig.platform.shown().size());
        // A purge asks about every label line its row does not mark; the duplicate rows
        // stay with the first line of their name.
        const int duplicates = labelLines - kLabelNames;
        const int expected = answer == MsgAnswer::Yes ? before - duplicates : before;
        if (questions != duplicates || rig.form.lines.count() != expected ||
            rig.form.symbols.rows(kAddressLabels) != kLabelNames || rig.form.symbols.rows(kEquates) != kEquateNames) {
            state.SkipWithError("the tables, the list or the questions came out wrong");
            return;
        }
    }
    state.counters["seconds_per_pass"] = seconds / static_cast<double>(state.iterations());
    state.counters["questions"] = static_cast<double>(questions);
}

void BM_RecalcTablesDeletingDuplicateLabels(benchmark::State& state) { rebuild(state, MsgAnswer::Yes, false); }
BENCHMARK(BM_RecalcTablesDeletingDuplicateLabels)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)
    ->Arg(30000)->Arg(100000);

void BM_RecalcTablesKeepingDuplicateLabels(benchmark::State& state) { rebuild(state, MsgAnswer::No, false); }
BENCHMARK(BM_RecalcTablesKeepingDuplicateLabels)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)
    ->Arg(30000)->Arg(100000);

void BM_PurgeAddressLabelsDeletingDuplicates(benchmark::State& state) { rebuild(state, MsgAnswer::Yes, true); }
BENCHMARK(BM_PurgeAddressLabelsDeletingDuplicates)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)
    ->Arg(30000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
