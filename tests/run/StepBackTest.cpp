// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "machine/InstructionSet.h"
#include "tests/rig/WindowRig.h"
#include "tests/rig/WindowSide.h"
#include "tests/support/ScriptedPlatform.h"

namespace hc11::test {
namespace {

// What a step back must put back, as the window shows it after a line. A board not yet made
// reads as a board just made.
struct Seen {
    MachineState state;
    std::vector<std::int32_t> shown;
    std::string status;
    int selected = -1;
    bool ledsVisible = false;
    bool keypadVisible = false;
    frmEIGHT_LEDS::PortState leds;
    frmKPAD_7SEGS::PortState keypad;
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
    static ScriptedPlatform boardsPlatform;
    static const frmEIGHT_LEDS newLeds(boardsPlatform);
    static const frmKPAD_7SEGS newKeypad(boardsPlatform);
    Seen s{parts.machine.state(), shownOf(parts.panel), parts.Text5.text(), parts.InstructionList.listIndex(),
           false, false, newLeds.portState(), newKeypad.portState()};
    s.state.registers[IndexOf(kRegPC)] = 0;  // the PC is the line about to run, compared on its own
    if (const frmEIGHT_LEDS* leds = parts.ports.ledsIfCreated()) {
        s.ledsVisible = leds->visible();
        s.leds = leds->portState();
    }
    if (const frmKPAD_7SEGS* keypad = parts.ports.keypadIfCreated()) {
        s.keypadVisible = keypad->visible();
        s.keypad = keypad->portState();
    }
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
    EXPECT_EQ(got.ledsVisible, want.ledsVisible) << where;
    EXPECT_EQ(got.leds.lamps, want.leds.lamps) << where;
    EXPECT_EQ(got.leds.text, want.leds.text) << where;
    EXPECT_EQ(got.keypadVisible, want.keypadVisible) << where;
    for (std::size_t d = 0; d < frmKPAD_7SEGS::kDigitCount; ++d)
        EXPECT_EQ(got.keypad.digits[d], want.keypad.digits[d]) << where << ", digit " << d;
    EXPECT_EQ(got.keypad.latched, want.keypad.latched) << where;
    EXPECT_EQ(got.keypad.enables, want.keypad.enables) << where;
    EXPECT_EQ(got.keypad.columns, want.keypad.columns) << where;
    EXPECT_EQ(got.keypad.rows, want.keypad.rows) << where;
    EXPECT_EQ(got.keypad.boxes, want.keypad.boxes) << where;
    EXPECT_TRUE(got.keypad == want.keypad) << where;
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
