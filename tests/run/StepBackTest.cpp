// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "machine/InstructionSet.h"
#include "numtext/NumberText.h"
#include "tests/rig/ShownBoards.h"
#include "tests/rig/WindowRig.h"
#include "tests/rig/WindowSide.h"
#include "tests/support/ScriptedPlatform.h"

namespace hc11::test {
namespace {

// What a step back must put back, as the window shows it after a line.
struct Seen {
    MachineState state;
    std::vector<std::int32_t> shown;
    std::string status;
    int selected = -1;
    ShownBoards boards;
};

std::vector<std::int32_t> shownOf(RegisterPanel& panel) {
    const ShownValues& s = panel.shownValues();
    std::vector<std::int32_t> out;
    for (const Register r : kAllRegisters) out.push_back(r == kRegPC ? 0 : s.registers[IndexOf(r)].value);
    out.push_back(s.characters[0].value);
    out.push_back(s.characters[1].value);
    out.push_back(s.carry.value);
    out.push_back(s.conditions.value);
    return out;
}

Seen seen(frmCPU_68HC11& form) {
    MainWindowParts& parts = test::WindowSide::of(form);
    Seen s{parts.machine.state(), shownOf(parts.panel), parts.Text5.text(), parts.InstructionList.listIndex(),
           ShownBoardsOf(form)};
    s.state.registers[IndexOf(kRegPC)] = 0;  // the PC is the line about to run, compared on its own
    return s;
}

void expectSame(const Seen& want, const Seen& got, const std::string& where) {
    EXPECT_EQ(got.state.registers, want.state.registers) << where;
    EXPECT_EQ(got.state.flags, want.state.flags) << where;
    EXPECT_EQ(got.state.ram, want.state.ram) << where;
    EXPECT_EQ(got.state.dataPointer, want.state.dataPointer) << where;
    EXPECT_TRUE(got.state.conditions == want.state.conditions) << where;
    EXPECT_EQ(got.shown, want.shown) << where;
    EXPECT_EQ(got.status, want.status) << where;
    EXPECT_EQ(got.boards.ledsVisible, want.boards.ledsVisible) << where;
    EXPECT_EQ(got.boards.leds.lamps, want.boards.leds.lamps) << where;
    EXPECT_EQ(got.boards.leds.text, want.boards.leds.text) << where;
    EXPECT_EQ(got.boards.keypadVisible, want.boards.keypadVisible) << where;
    for (std::size_t d = 0; d < frmKPAD_7SEGS::kDigitCount; ++d)
        EXPECT_EQ(got.boards.keypad.digits[d], want.boards.keypad.digits[d]) << where << ", digit " << d;
    EXPECT_EQ(got.boards.keypad.latched, want.boards.keypad.latched) << where;
    EXPECT_EQ(got.boards.keypad.enables, want.boards.keypad.enables) << where;
    EXPECT_EQ(got.boards.keypad.columns, want.boards.keypad.columns) << where;
    EXPECT_EQ(got.boards.keypad.rows, want.boards.keypad.rows) << where;
    EXPECT_EQ(got.boards.keypad.boxes, want.boards.keypad.boxes) << where;
    EXPECT_TRUE(got.boards.keypad == want.boards.keypad) << where;
}

class StepBackTest : public ::testing::Test {
public:
    WindowRig rig;
    frmCPU_68HC11& form = rig.form;
    MainWindowParts& parts = rig.parts;
    void line(MnemonicCode code, Register reg = kRegNone, AddressingMode mode = kModeNone, const char* operand = "") {
        rig.addLine(code, reg, mode, operand);
    }
    void stepBack() { parts.menu("mnuRunStepBack").click(); }

    // Runs from the first line, keeping what the window shows before every line (the last
    // entry: after the run).
    std::vector<Seen> runKeeping() {
        // Before the first line: as now, with the status box the run's start leaves empty.
        std::vector<Seen> before{seen(form)};
        before[0].status.clear();
        parts.runner.onLineProcessed = [&](int) { before.push_back(seen(form)); };
        parts.runMenu.mnuRunFrmStrt_Click();
        parts.runner.onLineProcessed = nullptr;
        return before;
    }
};

// The fixture's helpers outside a TEST_F, for tables that need a fresh window a row.
class StepBackTestRig : public StepBackTest {
    void TestBody() override {}
};

struct Family {
    const char* name;
    std::function<void(StepBackTest&)> program;
};

class StepBackFamilies : public StepBackTest, public ::testing::WithParamInterface<Family> {};

// Stepping back line after line gives, at each line, what the window showed before it;
// running on from any of them ends exactly where the first run ended.
TEST_P(StepBackFamilies, BackLineByLineThenForwardAgainIsExact) {
    GetParam().program(*this);
    rig.setReg(kRegX, 0x0010);
    rig.setReg(kRegSP, 0x01ef);
    const std::vector<Seen> before = runKeeping();
    const Seen end = seen(form);
    const long long lines = parts.runner.linesProcessed();
    ASSERT_EQ(before.size(), static_cast<std::size_t>(lines) + 1);
    ASSERT_GE(lines, 3);

    for (long long k = lines - 1; k >= 0; --k) {
        stepBack();
        const std::string where = std::string(GetParam().name) + ", before processed line " + std::to_string(k);
        expectSame(before[static_cast<std::size_t>(k)], seen(form), where);
        EXPECT_EQ(parts.machine.reg(kRegPC), parts.InstructionList.listIndex()) << where;
    }
    EXPECT_EQ(parts.stepBackMenu.history.linesHeld(), 0u);
    stepBack();
    EXPECT_EQ(parts.Text5.text(), "No earlier line to step back to.");

    // Forward from the start, then from halfway back.
    parts.Text5.setText("");
    parts.runMenu.mnuRunFrmCrnt_Click();
    expectSame(end, seen(form), std::string(GetParam().name) + ", run again from the start");
    for (long long k = 0; k < lines / 2; ++k) stepBack();
    parts.runMenu.mnuRunFrmCrnt_Click();
    expectSame(end, seen(form), std::string(GetParam().name) + ", run again from halfway");
    EXPECT_EQ(parts.stepBackMenu.history.linesHeld(), static_cast<std::size_t>(lines))
        << "the history goes on from where it was stepped back to";
}

INSTANTIATE_TEST_SUITE_P(
    Families, StepBackFamilies,
    ::testing::Values(
        Family{"loads_stores_arithmetic",
               [](StepBackTest& t) {
                   t.line(code::LDA, kRegA, kModeImmediate, "$7f");
                   t.line(code::ADD, kRegA, kModeImmediate, "$01");  // overflow: V and N
                   t.line(code::STA, kRegA, kModeExtended, "$0020");
                   t.line(code::ASL, kRegA, kModeImmediate);     // carry out, zero
                   t.line(code::STA, kRegA, kModeIndexedX, "$05");
                   t.line(code::ST, kRegX, kModeExtended, "$01fe");  // the last word that fits the RAM
                   t.line(code::COM, kRegNone, kModeExtended, "$0020");
               }},
        Family{"pushes_pulls_subroutine",
               [](StepBackTest& t) {
                   t.line(code::LDA, kRegA, kModeImmediate, "$99");
                   t.line(code::PSHA, kRegA, kModeNone);
                   t.line(code::BSR, kRegNone, kModeTarget, "$02");  // to the RTS
                   t.line(code::PULA, kRegB, kModeNone);
                   t.line(code::BRA, kRegNone, kModeTarget, "$01");  // over the RTS, to the end
                   t.line(code::RTS, kRegNone, kModeNone);
                   t.line(code::NOP);
               }},
        Family{"multiply_divide_decimal",
               [](StepBackTest& t) {
                   t.line(code::LDA, kRegA, kModeImmediate, "$12");
                   t.line(code::LDA, kRegB, kModeImmediate, "$34");
                   t.line(code::MUL, kRegNone, kModeNone);
                   t.line(code::LD, kRegX, kModeImmediate, "$0007");
                   t.line(code::IDIV, kRegNone, kModeNone);
                   t.line(code::LDA, kRegA, kModeImmediate, "$09");
                   t.line(code::ADD, kRegA, kModeImmediate, "$09");
                   t.line(code::DAA, kRegNone, kModeNone);
               }},
        Family{"ports_and_boards",
               [](StepBackTest& t) {
                   t.line(code::LDA, kRegA, kModeImmediate, "$a5");
                   t.line(code::STA, kRegA, kModeExtended, "$01f3");  // the LED data port
                   t.line(code::STA, kRegA, kModeExtended, "$01f4");  // shows the LEDs
                   t.line(code::LDA, kRegA, kModeImmediate, "$ff");
                   t.line(code::STA, kRegA, kModeExtended, "$01f3");
                   t.line(code::STA, kRegA, kModeExtended, "$01f5");  // hides them
               }},
        // Digits latch on a rising edge of their enables: stepping back over an edge must
        // bring back the picture before it, and over a falling edge the enable alone.
        Family{"keypad_digits",
               [](StepBackTest& t) {
                   t.line(code::LDA, kRegA, kModeImmediate, "$06");  // B and C: a "1"
                   t.line(code::STA, kRegA, kModeExtended, "$01f1");  // makes the keypad board
                   t.line(code::STA, kRegA, kModeExtended, "$01f6");  // shows it
                   t.line(code::LDA, kRegB, kModeImmediate, "$01");
                   t.line(code::STA, kRegB, kModeExtended, "$01f0");  // digit 0 latches the "1"
                   t.line(code::LDA, kRegA, kModeImmediate, "$7f");  // every segment: an "8"
                   t.line(code::STA, kRegA, kModeExtended, "$01f1");
                   t.line(code::LDA, kRegB, kModeImmediate, "$78");  // digit 3 and the columns up, digit 0 down
                   t.line(code::STA, kRegB, kModeExtended, "$01f0");
                   t.line(code::LDA, kRegB, kModeImmediate, "$f9");  // digit 0 again, bit 7 ignored
                   t.line(code::STA, kRegB, kModeExtended, "$01f0");
                   t.line(code::LDA, kRegA, kModeExtended, "$01f2");  // the rows, as the board sets them
                   t.line(code::STA, kRegA, kModeExtended, "$01f3");  // the LEDs show them
                   t.line(code::STA, kRegA, kModeExtended, "$01f7");  // hides the keypad
               }},
        Family{"printing_and_flags",
               [](StepBackTest& t) {
                   t.line(code::LDA, kRegA, kModeImmediate, "$48");
                   t.line(code::OUTA, kRegA, kModeNone);
                   t.line(code::SEC, kRegNone, kModeNone);
                   t.line(code::INC, kRegA, kModeImmediate);
                   t.line(code::OUTA, kRegA, kModeNone);
                   t.line(code::CLC, kRegNone, kModeNone);
                   t.line(code::TAP, kRegNone, kModeNone);
               }}),
    [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

TEST_F(StepBackTest, HistoryIsBoundedAndKeepsTheNewestLines) {
    // LDX #0; INX; STX $0030; CPX #$0200; BNE back to INX: three stores a pass.
    line(code::LD, kRegX, kModeImmediate, "$0000");
    line(code::IN, kRegX, kModeImmediate);
    line(code::ST, kRegX, kModeExtended, "$0030");
    line(code::CP, kRegX, kModeImmediate, "$0200");
    line(code::BNE, kRegNone, kModeTarget, "$fc");
    LineHistory& history = parts.stepBackMenu.history;
    history.setCapacity(1000);
    const std::vector<Seen> before = runKeeping();
    const auto lines = static_cast<std::size_t>(parts.runner.linesProcessed());
    ASSERT_GT(lines, 2000u);
    EXPECT_EQ(history.linesHeld(), 1000u);
    EXPECT_LE(history.ramChangesHeld(), 2u * 1000u) << "a line keeps only the bytes it changed";
    for (std::size_t k = 0; k < 1000; ++k) stepBack();
    expectSame(before[lines - 1000], seen(form), "the oldest line kept");
    stepBack();
    EXPECT_EQ(parts.Text5.text(), "No earlier line to step back to.");
    EXPECT_TRUE(seen(form).state == before[lines - 1000].state) << "nothing kept from before the oldest line";
}

// LDX #0; INX; STX $0030; CPX #passes; BNE back to INX: 1 + 4 * passes lines.
void countingLoop(StepBackTest& t, int passes) {
    t.line(code::LD, kRegX, kModeImmediate, "$0000");
    t.line(code::IN, kRegX, kModeImmediate);
    t.line(code::ST, kRegX, kModeExtended, "$0030");
    t.line(code::CP, kRegX, kModeImmediate, Num2HexStr(passes, 16).c_str());
    t.line(code::BNE, kRegNone, kModeTarget, "$fc");
}

// Steps back over the newest `count` lines of `before` (what runKeeping kept), each exact.
void stepBackExactly(StepBackTest& t, const std::vector<Seen>& before, std::size_t count) {
    const std::size_t lines = before.size() - 1;
    for (std::size_t k = 1; k <= count && !::testing::Test::HasFailure(); ++k) {
        t.stepBack();
        expectSame(before[lines - k], seen(t.form), "line " + std::to_string(lines - k));
    }
}

// The ring starts small and doubles as lines come, so a short program's history holds
// little; what it kept across the growth steps back exactly.
TEST_F(StepBackTest, TheRingGrowsAsLinesComeAndKeepsThemExact) {
    LineHistory& history = parts.stepBackMenu.history;
    countingLoop(*this, 0x200);
    const std::vector<Seen> before = runKeeping();
    ASSERT_EQ(before.size(), 2050u) << "2049 lines and the end";
    EXPECT_EQ(history.ringSlots(), 4 * kFirstRingSlots) << "grown twice, not made for the capacity";
    stepBackExactly(*this, before, 2049);
    EXPECT_EQ(history.linesHeld(), 0u);
}

TEST_F(StepBackTest, ATenLineRunHoldsOnlyTheFirstRing) {
    for (int i = 0; i < 10; ++i) line(code::INC, kRegA, kModeImmediate);
    parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(parts.stepBackMenu.history.linesHeld(), 10u);
    EXPECT_EQ(parts.stepBackMenu.history.ringSlots(), kFirstRingSlots);
}

// A ring a little larger than the capacity lets the oldest lines go at a run's end; a short
// next run wraps round to the ring's start and fills it, so it grows with its oldest record
// in the middle, and stepping back goes on into the first run's lines.
TEST_F(StepBackTest, ARingThatWrappedRoundGrowsInOrder) {
    LineHistory& history = parts.stepBackMenu.history;
    history.setCapacity(1000);
    countingLoop(*this, 253);
    const std::vector<Seen> first = runKeeping();
    ASSERT_EQ(first.size(), 1014u) << "1013 lines and the end";
    ASSERT_EQ(history.ringSlots(), kFirstRingSlots);
    ASSERT_EQ(history.linesHeld(), 1000u);
    parts.runner.settings.lineBudget = 41;  // 11 lines to the ring's end, 13 to fill it, 17 more
    const std::vector<Seen> second = runKeeping();  // as the first run left it: the history goes on
    ASSERT_EQ(second.size(), 42u);
    EXPECT_EQ(history.ringSlots(), 1000u + 1000u / 8 + 1) << "grown to the capacity and its batch";
    EXPECT_EQ(history.linesHeld(), 1000u);
    stepBackExactly(*this, second, 41);
    stepBackExactly(*this, first, 959);
    stepBack();
    EXPECT_EQ(parts.Text5.text(), "No earlier line to step back to.");
}

TEST_F(StepBackTest, ACapacityChangedDuringARunHoldsTheNewestLinesOfTheNewSize) {
    for (int i = 0; i < 40; ++i) line(code::INC, kRegA, kModeImmediate);
    rig.setReg(kRegA, 0);
    LineHistory& history = parts.stepBackMenu.history;
    rig.platform.atYield(20, [&] { history.setCapacity(5); });
    parts.runMenu.mnuRunFrmStrt_Click();
    ASSERT_EQ(parts.machine.reg(kRegA), 40);
    EXPECT_EQ(history.linesHeld(), 5u);
    for (int k = 1; k <= 5; ++k) {
        stepBack();
        EXPECT_EQ(parts.machine.reg(kRegA), 40 - k);
    }
    stepBack();
    EXPECT_EQ(parts.machine.reg(kRegA), 35) << "nothing kept beyond the new capacity";
}

TEST_F(StepBackTest, AMachineChangedBetweenRunsStartsTheHistoryAgain) {
    line(code::INC, kRegA, kModeImmediate);
    line(code::INC, kRegA, kModeImmediate);
    runKeeping();
    ASSERT_EQ(parts.stepBackMenu.history.linesHeld(), 2u);
    rig.setRam(0x40, 7);  // as the RAM grid would, between runs
    const std::vector<Seen> before = runKeeping();
    EXPECT_EQ(parts.stepBackMenu.history.linesHeld(), 2u) << "the first run's lines no longer fit the machine";
    stepBack();
    stepBack();
    expectSame(before[0], seen(form), "the second run's start");
    EXPECT_EQ(parts.machine.ram(0x40), 7);

    // Left as the history left it, a run goes on with what was kept.
    runKeeping();
    EXPECT_EQ(parts.stepBackMenu.history.linesHeld(), 2u);
    parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(parts.stepBackMenu.history.linesHeld(), 4u);
}

// Changed after the run (an entry, a typed register, a filled byte), the machine is no longer
// the one the kept lines lead to: a step back would mix the change with an older line, so
// there is none, and the status box says why. Another line selected changes only the PC.
TEST_F(StepBackTest, AMachineChangedAfterTheRunHasNoLineToStepBackTo) {
    struct Case {
        const char* name;
        std::function<void(StepBackTest&)> change;
        bool stepsBack;
    };
    const Case cases[] = {
        {"an entry", [](StepBackTest& t) { t.rig.clickPalette(code::LDA, kRegB, kModeImmediate, {"$41"}); }, false},
        {"a typed register", [](StepBackTest& t) { t.rig.parts.registerEditing.commitHex(kRegX, "1234"); }, false},
        {"a filled byte, the last", [](StepBackTest& t) { t.rig.setRam(0x1ff, 0x41); }, false},
        {"a flag", [](StepBackTest& t) { t.rig.setFlags("C"); }, false},
        {"another line selected",
         [](StepBackTest& t) {
             const std::int32_t pc = t.parts.machine.reg(kRegPC);
             t.parts.InstructionList.userPressed(0);
             EXPECT_NE(t.parts.machine.reg(kRegPC), pc) << "the click moves the PC";
         },
         true},
        {"nothing", [](StepBackTest&) {}, true},
    };
    for (const Case& c : cases) {
        StepBackTestRig t;
        t.line(code::INC, kRegA, kModeImmediate);
        t.line(code::STA, kRegA, kModeExtended, "$0020");
        t.rig.setReg(kRegA, 0x10);
        t.rig.setFlags("nzvc");
        const std::vector<Seen> before = t.runKeeping();
        c.change(t);
        const MachineState changed = t.parts.machine.state();
        t.stepBack();
        if (c.stepsBack) {
            EXPECT_EQ(t.parts.machine.ram(0x020), 0) << c.name;
            EXPECT_EQ(t.parts.machine.reg(kRegA), 0x11) << c.name;
            continue;
        }
        EXPECT_TRUE(t.parts.machine.state() == changed) << c.name << ": the machine stays as it is";
        EXPECT_EQ(t.parts.Text5.text(), "The machine changed after the run: no line to step back to.") << c.name;
        EXPECT_EQ(t.parts.stepBackMenu.history.linesHeld(), 0u) << c.name;
        t.stepBack();
        EXPECT_EQ(t.parts.Text5.text(), "No earlier line to step back to.") << c.name;
    }
}

TEST_F(StepBackTest, StepBackDuringAnAnimationEndsTheRunOneLineBack) {
    for (int i = 0; i < 10; ++i) line(code::INC, kRegA, kModeImmediate);
    rig.setReg(kRegA, 0);
    parts.runner.settings.animationDelay = 1;
    int processed = 0;
    parts.runner.onLineProcessed = [&](int) {
        if (++processed == 4) stepBack();  // while the fifth line waits to run
    };
    parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(parts.machine.reg(kRegA), 3) << "the fourth line undone";
    EXPECT_EQ(parts.InstructionList.listIndex(), 3);
    for (const ShownBox& box : rig.platform.shown()) EXPECT_NE(box.title, "Abort") << "no abort box for a step back";
    EXPECT_EQ(parts.Text2[IndexOf(kRegA)].text(), "03");
}

TEST_F(StepBackTest, OffKeepsNothing) {
    line(code::INC, kRegA, kModeImmediate);
    parts.stepBackMenu.history.setEnabled(false);
    parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(parts.stepBackMenu.history.linesHeld(), 0u);
    EXPECT_FALSE(parts.machine.journalAttached());
    const std::int32_t a = parts.machine.reg(kRegA);
    stepBack();
    EXPECT_EQ(parts.machine.reg(kRegA), a);
}

}  // namespace
}  // namespace hc11::test
