// SPDX-License-Identifier: GPL-3.0-or-later
// Rebuilds the symbol tables of a long list headless: 100,000 (and 30,000) lines with a label
// line every tenth line whose name an earlier label line already has, branches to the labels
// and operands naming equates. RecalcTables reports each duplicate label line and offers it
// for deletion; the user deletes them all, or keeps them all.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/DuplicateLabelList.h"
#include "tests/rig/WindowRig.h"

namespace {

using namespace hc11;

// `purge`: PurgeTable on the address labels instead, which visits the lines from the last.
void rebuild(benchmark::State& state, MsgAnswer answer, bool purge) {
    test::WindowRig rig;
    double seconds = 0;
    long long questions = 0;
    for (auto _ : state) {
        const bench::DuplicateLabelList list = bench::WriteDuplicateLabelList(rig.form, static_cast<int>(state.range(0)));
        rig.platform.clearShown();
        for (int i = 0; i < list.labelLines; ++i) rig.platform.answerMessages({answer});
        const auto t0 = std::chrono::steady_clock::now();
        if (purge) rig.parts.maintenance.PurgeTable(kAddressLabels);
        else rig.parts.maintenance.RecalcTables(true, true);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // A purge asks about every label line its row does not mark; the duplicate rows
        // stay with the first line of their name.
        questions = static_cast<long long>(rig.platform.shown().size());
        const std::string fault = bench::RebuildFault(rig.form, list, questions, answer == MsgAnswer::Yes);
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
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
