// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a generated assembly source of 10,000 lines (equates, labels, loads, stores,
// indexed accesses and branches to labels) as File "&Open as New" does, headless through the
// scripted platform: every line replayed through the palette, then both purges. Each pass
// compares every instruction line with the line its source statement must become, and the
// machine with the state the replayed lines leave; a difference fails the benchmark.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "program/InstructionLine.h"

#include "tests/rig/WindowRig.h"

namespace {

using namespace hc11;

constexpr int kSourceLines = 10000;
constexpr int kEquateLines = 40;
constexpr int kLinesPerLabel = 100;  // 99 labels: the table holds 101

// A statement of the source and the instruction line it becomes.
struct Statement {
    const char* source;
    MnemonicCode code;
    Register reg;
    AddressingMode mode;
    const char* operand;
    int symbol;
};

// clang-format off
constexpr Statement kBlock[] = {
    {"        LDAA  #$10",   code::LDA, kRegA, kModeImmediate, "$10",   -1},
    {"        STAA  $40",    code::STA, kRegA, kModeDirect,    "$40",   -1},
    {"        LDAB  V3",     code::LDA, kRegB, kModeDirect,    "V3",    3},
    {"        STAB  V5",     code::STA, kRegB, kModeDirect,    "V5",    5},
    {"        LDX   #$0010", code::LD,  kRegX, kModeImmediate, "$0010", -1},
    {"        LDAA  0,X",    code::LDA, kRegA, kModeIndexedX,  "$00",   -1},
    {"        INCA",         code::INC, kRegA, kModeImmediate, "",      -1},
    {"        ADDA  #2",     code::ADD, kRegA, kModeImmediate, "$02",   -1},
    {"        STAA  $0120",  code::STA, kRegA, kModeExtended,  "$0120", -1},
};
// clang-format on

// Blocks of ten statements after the equates; a label opens every hundredth line, and each
// block branches back to the last label. Writes the source and returns the lines it must
// become.
std::vector<std::string> generateSource(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    std::vector<std::string> lines;
    for (int i = 0; i < kEquateLines; ++i) {
        const std::string value = "$" + Num2HexStr(0x40 + i, 8);
        out << "V" << i << "      EQU   " << value << "\r\n";
        lines.push_back(FormatInstructionLine(code::EQU, kRegNone, kModeNone, "V" + std::to_string(i), value, i));
    }
    int label = -1;
    for (int line = kEquateLines; line < kSourceLines; ++line) {
        if (line % kLinesPerLabel == 0) {
            const std::string name = "L" + std::to_string(++label);
            out << name << "\r\n";
            lines.push_back(FormatInstructionLine(code::LABEL, kRegNone, kModeNone, name, "", label));
        } else if (line % 10 == 9 && label >= 0) {
            const std::string name = "L" + std::to_string(label);
            out << "        BNE   " << name << "\r\n";
            lines.push_back(FormatInstructionLine(code::BNE, kRegNone, kModeTarget, "", name, label));
        } else {
            const Statement& statement = kBlock[line % 9];
            out << statement.source << "\r\n";
            lines.push_back(FormatInstructionLine(statement.code, statement.reg, statement.mode, "", statement.operand, statement.symbol));
        }
    }
    return lines;
}

// Empty when the window holds `lines` and the machine is as the replay leaves it: each line
// runs as it is written, so A ends as the last STAA $0120 stored (0 from $10, plus 1, plus
// 2), B as the equate V3's cell (0), X as $10, the flags as that store leaves them, and the
// RAM holds only the two stores' bytes.
std::string replayFault(test::WindowRig& rig, const std::vector<std::string>& lines) {
    if (rig.parts.lines.count() != static_cast<int>(lines.size())) return "the list has " + std::to_string(rig.parts.lines.count()) + " lines";
    for (int i = 0; i < rig.parts.lines.count(); ++i) {
        if (rig.parts.lines.line(i) != lines[static_cast<std::size_t>(i)])
            return "line " + std::to_string(i) + " reads '" + rig.parts.lines.line(i) + "', not '" + lines[static_cast<std::size_t>(i)] + "'";
    }
    if (!rig.platform.shown().empty()) return "the read showed a box";
    if (rig.parts.symbols.rows(hc11::kEquates) != kEquateLines || rig.parts.symbols.rows(kAddressLabels) != kSourceLines / kLinesPerLabel - 1)
        return "the symbol tables are not the source's";
    const Machine& m = rig.parts.machine;
    if (m.reg(kRegA) != 3 || m.reg(kRegB) != 0 || m.reg(kRegX) != 0x10) return "A, B or X is not as the last lines leave them";
    if (m.FlagsString() != "sxhinzvc") return "the flags read " + m.FlagsString();
    if (rig.parts.lines.selected() != kSourceLines - 1) return "the last line is not selected";
    for (int address = 0; address <= kLastAddress; ++address) {
        const int want = address == 0x40 ? 0x10 : address == 0x120 ? 3 : 0;
        if (m.ram(address) != want) return "RAM $" + Num2HexStr(address, 12) + " holds " + std::to_string(m.ram(address));
    }
    return {};
}

void BM_ReplayAssemblySource(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hc11-replay-bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "BENCH.ASM";
    const std::vector<std::string> lines = generateSource(path);
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<test::WindowRig>();
        rig->setReg(kRegX, 0x10);
        state.ResumeTiming();

        const bool read = rig->parts.fileMenu.openAsNew(path.string());

        state.PauseTiming();
        const std::string fault = read ? replayFault(*rig, lines) : "the file was not read";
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
BENCHMARK(BM_ReplayAssemblySource)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
