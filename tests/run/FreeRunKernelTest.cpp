// SPDX-License-Identifier: GPL-3.0-or-later
// Free runs in batches against the same runs line by line: programs made of the
// instructions the kernel takes (with some it leaves, so that batches end and start again),
// from register values at the 8- and 16-bit edges, under both flag rules. After every run,
// at every step dialog and after every step back, the two windows must read alike:
// the machine state, the panel's values and boxes, the selected line, the RAM grid, the
// palette's register and mode, the boxes shown and the lines processed.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "machine/InstructionSet.h"
#include "numtext/NumberText.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

struct Seen {
    MachineState state;
    std::vector<std::int32_t> shown;
    std::vector<std::string> boxes;
    int selected = -1;
    std::vector<std::string> grid;
    int gridRow = -1;
    Register paletteRegister = kRegNone;
    AddressingMode paletteMode = kModeNone;
    long long lines = 0;
    std::vector<std::string> shownTexts;
};

Seen seen(WindowRig& rig) {
    MainWindowParts& parts = rig.parts;
    Seen s;
    s.state = parts.machine.state();
    const ShownValues& v = parts.panel.shownValues();
    for (const ShownValue& r : v.registers) s.shown.push_back(r.value);
    s.shown.push_back(v.characters[0].value);
    s.shown.push_back(v.characters[1].value);
    s.shown.push_back(v.carry.value);
    s.shown.push_back(v.conditions.value);
    s.shown.push_back(v.flagsReadFrom);
    for (std::size_t i = 0; i < kRegisterCount; ++i) {
        s.boxes.push_back(parts.Text2[i].text());
        s.boxes.push_back(parts.Text1[i].text());
    }
    for (std::size_t i = 0; i < 2; ++i) {
        s.boxes.push_back(parts.Text3[i].text());
        s.boxes.push_back(parts.Text4[i].text());
    }
    s.boxes.push_back(parts.Text6.text());
    s.boxes.push_back(parts.Text5.text());
    s.selected = parts.InstructionList.listIndex();
    for (int address = 0; address <= kLastAddress; ++address) s.grid.push_back(parts.Grid1.text(address + 1, 1));
    s.gridRow = parts.Grid1.row();
    s.paletteRegister = parts.palette.currentRegister();
    s.paletteMode = parts.palette.currentMode();
    s.lines = parts.runner.linesProcessed();
    s.shownTexts = rig.platform.shownTexts();
    return s;
}

void expectSame(const Seen& lineByLine, const Seen& batched, const std::string& where) {
    EXPECT_EQ(batched.state.registers, lineByLine.state.registers) << where;
    EXPECT_EQ(batched.state.flags, lineByLine.state.flags) << where;
    EXPECT_TRUE(batched.state.conditions == lineByLine.state.conditions) << where;
    EXPECT_EQ(batched.state.dataPointer, lineByLine.state.dataPointer) << where;
    EXPECT_EQ(batched.state.ram, lineByLine.state.ram) << where;
    EXPECT_EQ(batched.shown, lineByLine.shown) << where;
    EXPECT_EQ(batched.boxes, lineByLine.boxes) << where;
    EXPECT_EQ(batched.selected, lineByLine.selected) << where;
    EXPECT_EQ(batched.grid, lineByLine.grid) << where;
    EXPECT_EQ(batched.gridRow, lineByLine.gridRow) << where;
    EXPECT_EQ(batched.paletteRegister, lineByLine.paletteRegister) << where;
    EXPECT_EQ(batched.paletteMode, lineByLine.paletteMode) << where;
    EXPECT_EQ(batched.lines, lineByLine.lines) << where;
    EXPECT_EQ(batched.shownTexts, lineByLine.shownTexts) << where;
}

// A line of a program, written the same way into both windows.
struct Line {
    MnemonicCode code;
    Register reg = kRegNone;
    AddressingMode mode = kModeNone;
    std::string operand{};
    std::string label{};  // a branch or jump to this label, or the label line itself
};

// A program and the window it starts from.
struct Program {
    std::vector<Line> lines;
    std::int32_t a = 0, b = 0, x = 0, y = 0;
    std::string flags = "nzvch";
    FlagRules rules = FlagRules::Taught;
    long long stepSize = kFreeRunStepSize;
    long long budget = 4000;
    int stepsBack = 0;
    std::size_t historyLines = kDefaultHistoryLines;
    // Typed into the panel and not entered: Y's hexadecimal box, the CCR's binary box.
    std::string typedY, typedCcr;
};

std::string hex(std::int32_t value, int digits) { return "$" + Num2HexStr(value, digits * 4); }

void write(WindowRig& rig, const Program& p) {
    MainWindowParts& parts = rig.parts;
    parts.lines.setWriteSwitch(true);
    parts.lines.setEditMode(EditMode::Append);
    // Labels first, so that a branch may name one further down.
    std::vector<std::pair<std::string, int>> rows;
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        if (p.lines[i].code != code::LABEL) continue;
        const int row = *parts.symbols.addAddressLabel(p.lines[i].label);
        parts.symbols.setLabelLine(row, static_cast<int>(i));
        rows.emplace_back(p.lines[i].label, row);
    }
    auto rowOf = [&](const std::string& name) {
        for (const auto& [label, row] : rows) {
            if (label == name) return row;
        }
        return -1;
    };
    for (const Line& l : p.lines) {
        if (l.code == code::LABEL) rig.addLine(code::LABEL, kRegNone, kModeNone, "", rowOf(l.label), l.label);
        else if (!l.label.empty()) rig.addLine(l.code, kRegNone, kModeTarget, l.label, rowOf(l.label));
        else rig.addLine(l.code, l.reg, l.mode, l.operand);
    }
    rig.setReg(kRegA, p.a);
    rig.setReg(kRegB, p.b);
    rig.setReg(kRegX, p.x);
    rig.setReg(kRegY, p.y);
    rig.setReg(kRegSP, 0x1E0);
    rig.setFlags(p.flags);
    parts.cpuFlagsMenu.choose(p.rules);
    parts.runner.settings.stepSize = p.stepSize;
    parts.runner.settings.lineBudget = p.budget;
    parts.stepBackMenu.history.setCapacity(p.historyLines);
    if (!p.typedY.empty()) parts.Text2[IndexOf(kRegY)].userEdited(p.typedY);
    if (!p.typedCcr.empty()) parts.Text1[IndexOf(kRegCCR)].userEdited(p.typedCcr);
    rig.platform.clearShown();
}

// Runs the program in both windows, comparing them at every step dialog, after the run
// and after each of its steps back.
// Returns the yields of the line-by-line run and of the batched one.
std::pair<long long, long long> compareRuns(const Program& p, const std::string& what) {
    WindowRig lineByLine;
    WindowRig batched;
    lineByLine.parts.runner.batchesAllowed = false;
    write(lineByLine, p);
    write(batched, p);
    std::vector<Seen> dialogs[2];
    lineByLine.parts.runner.onStepDialog = [&] { dialogs[0].push_back(seen(lineByLine)); };
    batched.parts.runner.onStepDialog = [&] { dialogs[1].push_back(seen(batched)); };
    lineByLine.parts.runMenu.mnuRunFrmStrt_Click();
    batched.parts.runMenu.mnuRunFrmStrt_Click();
    const std::pair<long long, long long> yields{lineByLine.platform.yields(), batched.platform.yields()};
    EXPECT_EQ(dialogs[1].size(), dialogs[0].size()) << what;
    if (dialogs[1].size() != dialogs[0].size()) return yields;
    for (std::size_t i = 0; i < dialogs[0].size(); ++i)
        expectSame(dialogs[0][i], dialogs[1][i], what + ", dialog " + std::to_string(i + 1));
    expectSame(seen(lineByLine), seen(batched), what + ", after the run");
    for (int k = 1; k <= p.stepsBack; ++k) {
        const bool back = lineByLine.parts.runner.stepBack();
        EXPECT_EQ(batched.parts.runner.stepBack(), back) << what;
        if (!back) break;
        expectSame(seen(lineByLine), seen(batched), what + ", " + std::to_string(k) + " back");
    }
    // And forward again from there.
    if (p.stepsBack > 0) {
        lineByLine.platform.clearShown();
        batched.platform.clearShown();
        lineByLine.parts.runMenu.mnuRunFrmCrnt_Click();
        batched.parts.runMenu.mnuRunFrmCrnt_Click();
        expectSame(seen(lineByLine), seen(batched), what + ", forward again");
    }
    return yields;
}

// The counting loop's shape: stores, increments, compares and a branch back, by offset or
// label, with stores indexed up to the RAM's last byte and one past it.
TEST(FreeRunKernel, LoopsMatchTheLineByLineRun) {
    struct Case {
        const char* what;
        std::int32_t x;
        AddressingMode store;
        bool label;
        FlagRules rules;
        bool batches;  // most lines run in batches; past the RAM's end, each refused store is a line's
        std::size_t historyLines = kDefaultHistoryLines;
        const char* typedY = "";
        const char* typedCcr = "";
    };
    const Case cases[] = {
        {"direct stores, offset", 0, kModeDirect, false, FlagRules::Taught, true},
        {"direct stores, label, real flags", 0, kModeDirect, true, FlagRules::Real, true},
        {"indexed up to the ports", 0x1F0 - 0x80, kModeIndexedX, true, FlagRules::Taught, false},
        {"indexed past the last byte", 0x1FF - 0x30, kModeIndexedX, false, FlagRules::Taught, false},
        {"extended stores", 0, kModeExtended, false, FlagRules::Real, true},
        // The history lets the oldest lines of a batch go and keeps the rest.
        {"a history shorter than the run", 0, kModeDirect, false, FlagRules::Taught, true, 100},
        {"a history of one line", 0, kModeDirect, true, FlagRules::Real, true, 1},
        // Text typed into the panel is read back line by line.
        {"Y typed", 0, kModeDirect, false, FlagRules::Taught, false, kDefaultHistoryLines, "12"},
        {"the CCR typed", 0, kModeDirect, false, FlagRules::Taught, false, kDefaultHistoryLines, "", "11010101"},
    };
    for (const Case& c : cases) {
        Program p;
        p.x = c.x;
        p.rules = c.rules;
        p.budget = 3000;
        p.historyLines = c.historyLines;
        p.typedY = c.typedY;
        p.typedCcr = c.typedCcr;
        // Past the oldest line kept, a step back finds nothing in either.
        p.stepsBack = c.historyLines < 12 ? 3 : c.historyLines < 1000 ? static_cast<int>(c.historyLines) + 1 : 12;
        const std::string at = c.store == kModeExtended ? "$0120" : c.store == kModeIndexedX ? "$00" : "$20";
        p.lines = {
            {code::LDA, kRegA, kModeImmediate, "$7E"},
            {code::LDA, kRegB, kModeImmediate, "$FF"},
            {code::LABEL, kRegNone, kModeNone, "", "INNER"},
            {code::STA, kRegB, c.store, at},
            {code::INC, kRegA, kModeImmediate},
            {code::IN, kRegX, kModeImmediate},
            {code::STA, kRegA, c.store, at},
            {code::DEC, kRegB, kModeImmediate},
            {code::CMP, kRegB, kModeImmediate, "$00"},
            c.label ? Line{code::BNE, kRegNone, kModeTarget, "", "INNER"} : Line{code::BNE, kRegNone, kModeTarget, "$F9"},
            {code::NOP},
        };
        const auto [lineByLineYields, batchedYields] = compareRuns(p, c.what);
        // The loop runs in batches, not line by line.
        if (c.batches) {
            EXPECT_LT(batchedYields * 4, lineByLineYields) << c.what;
        }
    }
}

// A message box during the run (a store past the RAM's end) whose reader empties the list:
// no batch starts from a line the list no longer has.
TEST(FreeRunKernel, AListEmptiedByAMessageEndsTheRun) {
    for (const bool batches : {false, true}) {
        WindowRig rig;
        rig.parts.runner.batchesAllowed = batches;
        rig.addLine(code::LD, kRegX, kModeImmediate, "$01FF");
        rig.addLine(code::STA, kRegA, kModeIndexedX, "$10");
        for (int i = 0; i < 5; ++i) rig.addLine(code::INC, kRegA, kModeImmediate);
        rig.platform.clearShown();
        bool emptied = false;
        rig.platform.onEveryMessage([&](const ShownBox&) {
            if (!std::exchange(emptied, true)) rig.parts.lines.removeAllLines();
        });
        rig.parts.runMenu.mnuRunFrmStrt_Click();
        EXPECT_TRUE(emptied);
        EXPECT_FALSE(rig.parts.runner.running());
        EXPECT_EQ(rig.parts.runner.linesProcessed(), 2) << (batches ? "batches" : "line by line");
    }
}

// Random programs over every family the kernel takes, some lines it leaves, and edge values.
TEST(FreeRunKernel, RandomProgramsMatchTheLineByLineRun) {
    std::mt19937 random(2027);
    auto pick = [&](auto const& options) { return options[random() % std::size(options)]; };
    const std::int32_t bytes[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    const std::int32_t words[] = {0x0000, 0x0001, 0x00FF, 0x01FE, 0x01FF, 0x7FFF, 0x8000, 0xFFFF};
    const std::int32_t addresses[] = {0x00, 0x20, 0xFF, 0x100, 0x1EF, 0x1F0, 0x1FE, 0x1FF};
    const AddressingMode valueModes[] = {kModeImmediate, kModeDirect, kModeExtended, kModeIndexedX, kModeIndexedY};
    const AddressingMode storeModes[] = {kModeDirect, kModeExtended, kModeIndexedX, kModeIndexedY};
    const MnemonicCode accumulatorValue[] = {code::LDA, code::ADD, code::ADC, code::SUB, code::SBC, code::CMP,
                                             code::AND, code::BIT, code::ORA, code::EOR};
    const MnemonicCode onRegister[] = {code::INC, code::DEC, code::CLR, code::COM, code::NEG, code::TST};
    const MnemonicCode flagCodes[] = {code::SEC, code::CLC, code::SEV, code::CLV, code::NOP};
    const MnemonicCode branches[] = {code::BRA, code::BNE, code::BEQ, code::BCC, code::BCS, code::BVC,
                                     code::BVS, code::BPL, code::BMI, code::BGE, code::BLT, code::BGT,
                                     code::BLE, code::BHI, code::BHS, code::BLO, code::BLS, code::JMP};
    const Register accumulators[] = {kRegA, kRegB};
    const Register indexes[] = {kRegX, kRegY};
    // Lines the kernel leaves to the usual run: the stack, transfers, shifts, D, memory forms.
    const Line others[] = {
        {code::TAB, kRegNone, kModeNone},          {code::PSHA, kRegA, kModeNone},
        {code::PULA, kRegB, kModeNone},            {code::ASL, kRegA, kModeImmediate},
        {code::INC, kRegNone, kModeDirect, "$21"}, {code::LD, kRegD, kModeImmediate, "$8001"},
        {code::STA, kRegA, kModeExtended, "$01F0"},
    };

    long long lineByLineYields = 0, batchedYields = 0;
    for (int program = 0; program < 120; ++program) {
        Program p;
        p.a = pick(bytes);
        p.b = pick(bytes);
        p.x = pick(words) & 0x1FF;
        p.y = pick(words);
        p.flags = std::string(random() % 2 ? "N" : "n") + (random() % 2 ? "Z" : "z") + (random() % 2 ? "V" : "v") +
                  (random() % 2 ? "C" : "c") + (random() % 2 ? "H" : "h");
        p.rules = random() % 2 ? FlagRules::Real : FlagRules::Taught;
        p.stepSize = random() % 4 == 0 ? 7 + random() % 50 : kFreeRunStepSize;
        p.budget = 200 + random() % 2000;
        p.stepsBack = program % 3 == 0 ? 1 + static_cast<int>(random() % 30) : 0;
        if (program % 5 == 0) p.historyLines = 1 + random() % 20;
        const int count = 6 + static_cast<int>(random() % 30);
        const int labels = 1 + static_cast<int>(random() % 3);
        for (int l = 0; l < labels; ++l) p.lines.push_back({code::LABEL, kRegNone, kModeNone, "", "L" + std::to_string(l)});
        for (int i = 0; i < count; ++i) {
            Line line{code::NOP};
            switch (random() % 9) {
                case 0:
                case 1: {
                    line = {pick(accumulatorValue), pick(accumulators), pick(valueModes)};
                    line.operand = line.mode == kModeImmediate ? hex(pick(bytes), 2)
                                   : line.mode == kModeExtended ? hex(pick(addresses), 4)
                                                                 : hex(pick(addresses) & 0xFF, 2);
                    break;
                }
                case 2: {
                    const MnemonicCode c = random() % 2 ? code::LD : code::CP;
                    line = {c, pick(indexes), pick(valueModes)};
                    line.operand = line.mode == kModeImmediate ? hex(pick(words), 4)
                                   : line.mode == kModeExtended ? hex(pick(addresses) & 0x1FE, 4)
                                                                 : hex(pick(addresses) & 0xFF, 2);
                    break;
                }
                case 3: {
                    const bool word = random() % 3 == 0;
                    line = {word ? code::ST : code::STA, word ? pick(indexes) : pick(accumulators), pick(storeModes)};
                    line.operand = line.mode == kModeExtended ? hex(pick(addresses) & (word ? 0x1FE : 0x1FF), 4)
                                                               : hex(pick(addresses) & 0xFF, 2);
                    break;
                }
                case 4: line = {pick(onRegister), pick(accumulators), kModeImmediate}; break;
                case 5: line = {random() % 2 ? code::IN : code::DE, pick(indexes), kModeImmediate}; break;
                case 6: line = {pick(flagCodes)}; break;
                case 7: {
                    line = {pick(branches), kRegNone, kModeTarget};
                    if (random() % 2) line.label = "L" + std::to_string(random() % labels);
                    else line.operand = hex(pick(bytes) | (random() % 2 ? 0 : 0xF0), 2);
                    if (line.code == code::JMP && line.label.empty()) line.operand = hex(random() % (count + labels), 4);
                    break;
                }
                case 8: line = pick(others); break;
            }
            p.lines.insert(p.lines.begin() + static_cast<long>(random() % (p.lines.size() + 1)), line);
        }
        const auto [lineByLine, batched] = compareRuns(p, "program " + std::to_string(program));
        lineByLineYields += lineByLine;
        batchedYields += batched;
        if (::testing::Test::HasFailure()) return;
    }
    // Batches were taken, and ended at the lines they leave.
    EXPECT_LT(batchedYields * 2, lineByLineYields);
}

}  // namespace
}  // namespace hc11::test
