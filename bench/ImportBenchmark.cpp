// Imports a generated ordinary 68HC11 source of 10,000 lines (RMB variables, FCB, FDB and
// FCC data placed by ORG, labels, loads and stores of the variables, NAME+1, ADDD, lower-case
// index suffixes, branches, long comments and a BRA * at the end) as File "Import Assembly
// Source..." does, headless through the scripted platform: translated, then every line of
// the translation replayed through the palette, both purges and the load report.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/rig/WindowRig.h"

namespace {

using namespace hc11;

constexpr int kSourceLines = 10000;
constexpr int kVariables = 40;
constexpr int kLinesPerLabel = 100;  // 98 labels: the table holds 101

std::string generateSource(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    int lines = 0;
    const auto line = [&](const std::string& text) {
        out << text << "\r\n";
        ++lines;
    };
    line("* A generated course program: variables, data and a long loop");
    line("        ORG   $0000");
    for (int i = 0; i < kVariables; ++i) line("VARIABLE" + std::to_string(i) + " RMB 2          a variable");
    line("        ORG   $B600");
    line("TABLE   FCB   1,2,3,$FF");
    line("WORDS   FDB   $1234,TABLE");
    line("TEXT    FCC   'a message'");
    line("        ORG   $C000");
    line("MAIN    LDS   #$01EF");
    line("        LDX   #TABLE");
    const char* const block[] = {
        "        LDAA  #$10",          "        staa  VARIABLE{v}",    "        LDAB  VARIABLE{v}+1",
        "        ADDD  VARIABLE{w}",   "        STD   VARIABLE{w}",    "        LDAA  1,x",
        "        INCA",                "* a comment long enough to be broken between its words",
        "        CMPA  #'A"};
    int label = 0;
    while (lines < kSourceLines - 2) {
        if (lines % kLinesPerLabel == 0) {
            line("LOOP" + std::to_string(++label) + "   NOP");
        } else if (lines % 10 == 9) {
            line("        BNE   LOOP" + std::to_string(label));
        } else {
            std::string text = block[lines % 9];
            const std::size_t v = text.find("{v}");
            if (v != std::string::npos) text.replace(v, 3, std::to_string(lines % kVariables));
            const std::size_t w = text.find("{w}");
            if (w != std::string::npos) text.replace(w, 3, std::to_string((lines + 7) % kVariables));
            line(text);
        }
    }
    line("        BRA   *");
    line("        END   MAIN");
    return path.string();
}

void BM_ImportOrdinarySource(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hc11-import-bench";
    std::filesystem::create_directories(folder);
    const std::string path = generateSource(folder / "COURSE.ASM");
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<test::WindowRig>();
        state.ResumeTiming();

        const bool read = rig->form.fileMenu.importSource(path);

        state.PauseTiming();
        const auto& boxes = rig->platform.shown();
        const bool closingMessageAlone = boxes.size() == 1 && boxes.front().title == "Import";
        if (!read || !closingMessageAlone || rig->form.lines.count() < kSourceLines ||
            rig->form.symbols.rows(kEquates) < kVariables || rig->form.loadReports.last().empty()) {
            state.SkipWithError("the source was not imported as generated");
            break;
        }
        rig.reset();
        state.ResumeTiming();
    }
    state.counters["source_lines"] = kSourceLines;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ImportOrdinarySource)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
