// SPDX-License-Identifier: GPL-3.0-or-later
// Imports a generated ordinary 68HC11 source of 10,000 lines (RMB variables, FCB, FDB and
// FCC data placed by ORG, labels, loads and stores of the variables, NAME+1, ADDD, lower-case
// index suffixes, branches, long comments and a BRA * at the end) as File "Import Assembly
// Source..." does, headless through the scripted platform: translated, then every line of
// the translation replayed through the palette, both purges and the load report. Each pass
// compares the translation with the known one (the line count, chosen lines of every kind
// word for word, and a digest of all of them), the RAM with the data the source places and
// the load report with a finding for each 16-bit add and one for BRA *; a difference fails the
// benchmark.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "numtext/NumberText.h"
#include "tests/rig/WindowRig.h"

namespace {

using namespace hc11;

constexpr int kSourceLines = 10000;
constexpr int kVariables = 40;
constexpr int kLinesPerLabel = 100;  // 98 labels: the table holds 101

// Writes the source; `adds` counts its 16-bit adds.
std::string generateSource(const std::filesystem::path& path, int& adds) {
    std::ofstream out(path, std::ios::binary);
    int lines = 0;
    adds = 0;
    const auto line = [&](const std::string& text) {
        out << text << "\r\n";
        ++lines;
        if (text.find("ADDD") != std::string::npos) ++adds;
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

// The known translation of the generated source. When the translator changes on purpose, the
// benchmark's message gives the new count and digest; read the lines before taking them.
constexpr int kTranslatedLines = 12124;
constexpr std::uint64_t kTranslationDigest = 14041846431543134594ULL;

// clang-format off
constexpr struct {
    int index;
    std::string_view text;
} kKnownLines[] = {
    {0,     "* A generated course program:"},
    {3,     "VARIAB EQU      $00          32  -1   -1    0 "},
    {42,    "VARI39 EQU      $4e          32  -1   -1    39"},
    {43,    "TABLE  EQU      $50          32  -1   -1    40"},
    {46,    "VARIP1 EQU      $21          32  -1   -1    43"},
    {86,    "       ORG      $0050        35   0    0   -1 "},
    {90,    "       FCB      $ff          85   0    0   -1 "},
    {104,   "MAIN                         33  -1   -1    0 "},
    {105,   "       LDS     #$01ef        36   0    6   -1 "},
    {106,   "       LDX     #TABLE        36   0    4    40"},
    {119,   "*! BNE LOOP0"},
    {121,   "* a comment long enough to be"},
    {122,   "* broken between its words"},
    {123,   "       CMPA    #$41          62   0    0   -1 "},
    {125,   "       STAA     VARI24       1    1    0    24"},
    {126,   "       LDAB     VAR2P1       0    1    1    45"},
    {127,   "       ADDB     VAR3P1       2    1    1    46"},
    {128,   "       ADCA     VARI33       4    1    0    33"},
    {129,   "       STD      VARI34       37   1    2    34"},
    {130,   "       LDAA     $01,X        0    3    0   -1 "},
    {168,   "LOOP1                        33  -1   -1    1 "},
    {169,   "       NOP                   81  -1   -1   -1 "},
    {12123, "****STOP******"},
};
// clang-format on

std::uint64_t digestOf(const ListBox& lines) {
    std::uint64_t digest = 0xcbf29ce484222325ULL;  // FNV-1a, each line ended by a newline
    for (int i = 0; i < lines.listCount(); ++i) {
        for (const char c : lines.list(i) + "\n") digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return digest;
}

// The data the source places: FCB 1,2,3,$FF at $50, FDB $1234,TABLE at $54, FCC 'a message' at $58.
std::vector<int> placedData() {
    std::vector<int> ram(kRamSize, 0);
    const int bytes[] = {1, 2, 3, 0xFF, 0x12, 0x34, 0x00, 0x50};
    for (int i = 0; i < 8; ++i) ram[static_cast<std::size_t>(0x50 + i)] = bytes[i];
    const std::string_view text = "a message";
    for (std::size_t i = 0; i < text.size(); ++i) ram[0x58 + i] = static_cast<unsigned char>(text[i]);
    return ram;
}

std::string importFault(test::WindowRig& rig, int adds) {
    const auto& boxes = rig.platform.shown();
    if (boxes.size() != 1 || boxes.front().title != "Import") return "the import did not end by its closing message alone";
    const ListBox& lines = rig.parts.InstructionList;
    const std::uint64_t digest = digestOf(lines);
    if (lines.listCount() != kTranslatedLines || digest != kTranslationDigest)
        return "the translation is not the known one: " + std::to_string(lines.listCount()) + " lines, digest " +
               std::to_string(digest);
    for (const auto& known : kKnownLines) {
        if (lines.list(known.index) != known.text) return "line " + std::to_string(known.index) + " reads '" + lines.list(known.index) + "'";
    }
    const std::vector<int> ram = placedData();
    for (int address = 0; address <= kLastAddress; ++address) {
        if (rig.parts.machine.ram(address) != ram[static_cast<std::size_t>(address)])
            return "RAM $" + Num2HexStr(address, 12) + " holds " + std::to_string(rig.parts.machine.ram(address));
    }
    // Each ADDD is told once, and BRA * at the end becomes STOP.
    const auto& report = rig.parts.loadReports.last();
    if (report.empty() || report.back().what != "BRA * became STOP") return "the load report does not end with BRA *";
    const auto told = std::count_if(report.begin(), report.end(),
                                    [](const LoadReportEntry& entry) { return entry.what.starts_with("ADDD became"); });
    if (told != adds) return "the load report tells " + std::to_string(told) + " of " + std::to_string(adds) + " ADDD";
    return {};
}

void BM_ImportOrdinarySource(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hc11-import-bench";
    std::filesystem::create_directories(folder);
    int adds = 0;
    const std::string path = generateSource(folder / "COURSE.ASM", adds);
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<test::WindowRig>();
        state.ResumeTiming();

        const bool read = rig->parts.fileMenu.importSource(path);

        state.PauseTiming();
        const std::string fault = read ? importFault(*rig, adds) : "the source was not read";
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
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
