// SPDX-License-Identifier: GPL-3.0-or-later
// What a person does to the machine between runs marks what it changed, as an entry does: a
// step back what the undone line had changed, an undo or redo what it put back, a RAM fill
// the bytes it wrote, a committed register box the register. An action that changed nothing
// leaves the marks it found; with the item off nothing is ever marked.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "machine/InstructionSet.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

using Step = std::function<void(WindowRig&)>;

std::string boxName(const char* array, Register reg) { return std::string(array) + "(" + std::to_string(IndexOf(reg)) + ")"; }
// The boxes an accumulator's change marks: its own three and D's two.
std::vector<std::string> accumulatorBoxes(Register reg) {
    return {boxName("Text1", reg), boxName("Text2", reg), boxName("Text3", reg), boxName("Text1", kRegD),
            boxName("Text2", kRegD)};
}
// The boxes the carry's change marks.
const std::vector<std::string> kCarryBoxes{boxName("Text1", kRegCCR), boxName("Text2", kRegCCR), "Text4(0)", "Text4(1)", "Text6"};

void stepBack(WindowRig& rig) { rig.parts.menu("mnuRunStepBack").click(); }
void undo(WindowRig& rig) { rig.parts.menu("mnuInstrnUndo").click(); }
void redo(WindowRig& rig) { rig.parts.menu("mnuInstrnRedo").click(); }
void run(WindowRig& rig) { rig.parts.runMenu.mnuRunFrmStrt_Click(); }
void fill(WindowRig& rig, int first, int last, const char* answer) {
    rig.platform.answerInputs({answer});
    rig.parts.Grid1.userSelected(first + 1, last + 1);
}
// Replaces a box's text with `digits` and commits it with Enter, as a person would.
void type(TextBox& box, const std::string& digits, bool commit = true) {
    box.userEdited("");
    box.setCaret(0);
    for (char c : digits) box.typeKey(c);
    if (commit) box.typeKey(kKeyEnter);
}

struct ActionCase {
    const char* name;
    Step setUp;  // run with the marks as the case has them, so an "on" case starts marked
    Step act;
    std::vector<std::string> boxes;  // marked after the action, the names sorted
    std::vector<int> bytes;
};

const ActionCase kActions[] = {
    {"step_back_over_a_store",
     [](WindowRig& rig) {
         rig.setReg(kRegA, 0x41);
         rig.addLine(code::LDA, kRegA, kModeImmediate, "$05");
         rig.addLine(code::STA, kRegA, kModeExtended, "$0020");
         run(rig);
     },
     stepBack, {}, {0x020}},
    {"step_back_over_the_last_byte",
     [](WindowRig& rig) {
         rig.setReg(kRegA, 0x41);
         rig.addLine(code::INC, kRegA, kModeImmediate);
         rig.addLine(code::STA, kRegA, kModeExtended, "$01ff");
         run(rig);
     },
     stepBack, {}, {0x1ff}},
    {"step_back_over_a_register",
     [](WindowRig& rig) {
         rig.setReg(kRegA, 0x41);
         rig.addLine(code::STA, kRegA, kModeExtended, "$0020");
         rig.addLine(code::INC, kRegA, kModeImmediate);
         run(rig);
     },
     stepBack, accumulatorBoxes(kRegA), {}},
    {"step_back_over_a_flag",
     [](WindowRig& rig) {
         rig.setFlags("nzvc");
         rig.addLine(code::INC, kRegB, kModeImmediate);
         rig.addLine(code::SEC);
         run(rig);
     },
     stepBack, kCarryBoxes, {}},
    {"two_steps_back_mark_the_second_line_undone",
     [](WindowRig& rig) {
         rig.setReg(kRegA, 0x41);
         rig.setReg(kRegB, 0x10);
         rig.addLine(code::INC, kRegB, kModeImmediate);
         rig.addLine(code::STA, kRegA, kModeExtended, "$0020");
         run(rig);
         stepBack(rig);
     },
     stepBack, accumulatorBoxes(kRegB), {}},
    {"step_back_with_nothing_kept_leaves_the_entry_marks",
     [](WindowRig& rig) { rig.clickPalette(code::LDA, kRegA, kModeImmediate, {"$05"}); },
     stepBack, accumulatorBoxes(kRegA), {}},
    // An undo after another: the entry before the last one is undone.
    {"undo_of_a_store_marks_the_byte_put_back",
     [](WindowRig& rig) {
         rig.setReg(kRegA, 0x41);
         rig.clickPalette(code::STA, kRegA, kModeExtended, {"$0030"});
         rig.clickPalette(code::INC, kRegB, kModeImmediate);
         undo(rig);
     },
     undo, {}, {0x030}},
    {"undo_of_a_word_store_marks_both_bytes",
     [](WindowRig& rig) {
         rig.setRam(0x1fe, 0x55);
         rig.setReg(kRegX, 0x0042);
         rig.clickPalette(code::ST, kRegX, kModeExtended, {"$01fe"});
         rig.clickPalette(code::INC, kRegB, kModeImmediate);
         undo(rig);
     },
     undo, {}, {0x1fe, 0x1ff}},
    {"undo_of_a_flag",
     [](WindowRig& rig) {
         rig.clickPalette(code::SEC, kRegNone, kModeNone);
         rig.clickPalette(code::INC, kRegB, kModeImmediate);
         undo(rig);
     },
     undo, kCarryBoxes, {}},
    {"redo_marks_what_it_puts_back",
     [](WindowRig& rig) {
         rig.setReg(kRegB, 0x00);
         rig.clickPalette(code::LDA, kRegB, kModeImmediate, {"$07"});
         rig.clickPalette(code::STA, kRegB, kModeExtended, {"$0030"});
         undo(rig);
         undo(rig);
     },
     redo, accumulatorBoxes(kRegB), {}},
    {"undo_with_nothing_kept_leaves_the_run_marks",
     [](WindowRig& rig) {
         rig.setReg(kRegA, 0x41);
         rig.addLine(code::INC, kRegA, kModeImmediate);
         run(rig);
     },
     undo, accumulatorBoxes(kRegA), {}},
    {"fill_of_the_last_rows",
     [](WindowRig& rig) { rig.clickPalette(code::LDA, kRegA, kModeImmediate, {"$05"}); },
     [](WindowRig& rig) { fill(rig, 0x1fe, 0x1ff, "$41"); }, {}, {0x1fe, 0x1ff}},
    {"fill_marks_only_the_bytes_it_changed",
     [](WindowRig& rig) { rig.setRam(0x011, 0x41); },
     [](WindowRig& rig) { fill(rig, 0x010, 0x012, "$41"); }, {}, {0x010, 0x012}},
    {"fill_with_the_value_held_leaves_the_marks",
     [](WindowRig& rig) {
         rig.setRam(0x000, 0x41);
         rig.clickPalette(code::LDA, kRegA, kModeImmediate, {"$05"});
     },
     [](WindowRig& rig) { fill(rig, 0x000, 0x000, "$41"); }, accumulatorBoxes(kRegA), {}},
    {"typed_accumulator",
     [](WindowRig& rig) { rig.clickPalette(code::INC, kRegA, kModeImmediate); },
     [](WindowRig& rig) { type(rig.parts.Text2[IndexOf(kRegB)], "ff"); }, accumulatorBoxes(kRegB), {}},
    {"typed_index_register",
     [](WindowRig& rig) { rig.clickPalette(code::LDA, kRegA, kModeImmediate, {"$05"}); },
     [](WindowRig& rig) { type(rig.parts.Text2[IndexOf(kRegX)], "ffff"); },
     {boxName("Text1", kRegX), boxName("Text2", kRegX)}, {}},
    {"typed_carry_in_the_ccr",
     [](WindowRig& rig) { rig.setFlags("nzvc"); },
     [](WindowRig& rig) { type(rig.parts.Text1[IndexOf(kRegCCR)], "00000001"); }, kCarryBoxes, {}},
    {"digits_typed_but_not_committed_leave_the_marks",
     [](WindowRig& rig) {
         rig.setReg(kRegA, 0x41);
         rig.clickPalette(code::STA, kRegA, kModeExtended, {"$0030"});
     },
     [](WindowRig& rig) { type(rig.parts.Text2[IndexOf(kRegB)], "7f", false); }, {}, {0x030}},
};

class ChangeMarksActions : public ::testing::TestWithParam<std::tuple<ActionCase, bool>> {
public:
    WindowRig rig;
    MainWindowParts& parts = rig.parts;

    std::vector<std::string> markedNames() const {
        std::vector<std::string> names;
        for (const TextBox* box : parts.changeMarks.marked()) {
            EXPECT_TRUE(box->fontBold() && box->foreColour() == kChangedColour) << box->name();
            names.push_back(box->name());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_P(ChangeMarksActions, MarkWhatTheyChanged) {
    const auto& [c, on] = GetParam();
    rig.setFlags("nzvc");
    if (on) parts.menu("mnuNotesMarkChanges").click();
    c.setUp(rig);
    c.act(rig);
    if (!on) {
        EXPECT_TRUE(parts.changeMarks.marked().empty());
        EXPECT_TRUE(parts.Grid1.markedCells().empty());
        for (const auto* boxes : {&parts.Text1, &parts.Text2})
            for (const TextBox& box : *boxes) EXPECT_NE(box.foreColour(), kChangedColour) << box.name();
        EXPECT_NE(parts.Text6.foreColour(), kChangedColour);
        return;
    }
    std::vector<std::string> want = c.boxes;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(markedNames(), want);
    EXPECT_EQ(parts.changeMarks.markedBytes(), c.bytes);
    std::vector<GridCell> cells;
    for (int address : c.bytes) cells.push_back(GridCell{address + 1, 1});
    EXPECT_EQ(parts.Grid1.markedCells(), cells);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ChangeMarksActions, ::testing::Combine(::testing::ValuesIn(kActions), ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<ActionCase, bool>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_on" : "_off");
    });

// A step back asked for while an animation runs is done as the run ends: the marks then show
// what the step back changed, not what the run did.
TEST(ChangeMarksStepBack, DuringAnAnimationMarksTheLineUndone) {
    WindowRig rig;
    MainWindowParts& parts = rig.parts;
    parts.menu("mnuNotesMarkChanges").click();
    rig.setReg(kRegA, 0x00);
    rig.addLine(code::INC, kRegA, kModeImmediate);
    rig.addLine(code::STA, kRegA, kModeExtended, "$0040");
    rig.addLine(code::INC, kRegA, kModeImmediate);
    parts.runner.settings.animationDelay = 1;
    int processed = 0;
    parts.runner.onLineProcessed = [&](int) {
        if (++processed == 2) stepBack(rig);  // the store done, the last line waiting
    };
    run(rig);
    parts.runner.onLineProcessed = nullptr;
    ASSERT_EQ(parts.machine.ram(0x040), 0);
    EXPECT_EQ(parts.changeMarks.markedBytes(), std::vector<int>{0x040});
    EXPECT_TRUE(parts.changeMarks.marked().empty()) << "A was 1 before the store and after it";
}

}  // namespace
}  // namespace hc11::test
