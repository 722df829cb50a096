// Reads a generated assembly source of 10,000 lines (equates, labels, loads, stores,
// indexed accesses and branches to labels) as File "&Open as New" does, headless through the
// scripted platform: every line replayed through the palette, then both purges.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/rig/WindowRig.h"

namespace {

using namespace hc11;

constexpr int kSourceLines = 10000;
constexpr int kEquateLines = 40;
constexpr int kLinesPerLabel = 100;  // 99 labels: the table holds 101

// Blocks of ten statements after the equates; a label opens every hundredth line, and each
// block branches back to the last label.
std::string generateSource(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < kEquateLines; ++i) out << "V" << i << "      EQU   $" << std::hex << (0x40 + i) << std::dec << "\r\n";
    const char* const block[] = {
        "        LDAA  #$10", "        STAA  $40",  "        LDAB  V3",  "        STAB  V5",   "        LDX   #$0010",
        "        LDAA  0,X",  "        INCA",       "        ADDA  #2",  "        STAA  $0120",
    };
    int label = -1;
    for (int line = kEquateLines; line < kSourceLines; ++line) {
        if (line % kLinesPerLabel == 0) {
            out << "L" << ++label << "\r\n";
        } else if (line % 10 == 9 && label >= 0) {
            out << "        BNE   L" << label << "\r\n";
        } else {
            out << block[line % 9] << "\r\n";
        }
    }
    return path.string();
}

void BM_ReplayAssemblySource(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hc11-replay-bench";
    std::filesystem::create_directories(folder);
    const std::string path = generateSource(folder / "BENCH.ASM");
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<test::WindowRig>();
        rig->setReg(kRegX, 0x10);
        state.ResumeTiming();

        const bool read = rig->form.fileMenu.openAsNew(path);

        state.PauseTiming();
        if (!read || !rig->platform.shown().empty() || rig->form.lines.count() != kSourceLines || rig->form.symbols.rows(hc11::kEquates) != kEquateLines ||
            rig->form.symbols.rows(kAddressLabels) != kSourceLines / kLinesPerLabel - 1) {
            state.SkipWithError("the file was not read as generated");
            break;
        }
        rig.reset();
        state.ResumeTiming();
    }
    state.counters["source_lines"] = kSourceLines;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReplayAssemblySource)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
