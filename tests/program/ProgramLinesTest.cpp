// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "machine/InstructionSet.h"
#include "program/InstructionLine.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

// Drives the instruction list inside a complete window rig and checks what written lines, key
// presses and direct edits do to the list, its selection, the machine and the symbol rows. Tests
// add lines through the line writer or straight through the list box, then read them back by
// decoding the box's text. The two references point into the rig, so the rig has to be declared
// before them. GoogleTest builds a new fixture for each test, so no edit mode or write switch
// carries over.
class InstructionListTest : public ::testing::Test {
protected:
    WindowRig rig;
    ProgramLines& lines = rig.parts.lines;
    ListBox& box = rig.parts.InstructionList;

    // Lines NOP, TAB, TBA with their mnemonic code readable back.
    void threeLines() {
        // The order NOP, TAB, TBA results only in append mode; -1 is the symbol row of a line that
        // names no symbol.
        for (MnemonicCode code : {code::NOP, code::TAB, code::TBA}) lines.WriteInstructionLine(code, kRegNone,
             kModeNone, "", "", -1);
    }
    std::vector<MnemonicCode> codes() const {
        std::vector<MnemonicCode> out;
        for (int i = 0; i < box.listCount(); ++i) out.push_back(LineCode(box.list(i)));
        return out;
    }
    void press(int key) { box.typeKey(key); }
};

TEST_F(InstructionListTest, EditModesPlaceTheNewLine) {
    struct Case {
        const char* what;
        EditMode mode;
        int selected;
        std::vector<MnemonicCode> codes;
        int selectedAfter;
    };
    const Case cases[] = {
        {"append at the end", EditMode::Append, 0, {code::NOP, code::TAB, code::TBA, code::SEC}, 3},
        {"insert before the selected line, which stays selected", EditMode::Insert, 1,
         {code::NOP, code::SEC, code::TAB, code::TBA}, 2},
        {"insert with nothing selected appends", EditMode::Insert, -1, {code::NOP, code::TAB, code::TBA, code::SEC}, 3},
        {"overwrite moves on to the next line", EditMode::Overwrite, 0, {code::SEC, code::TAB, code::TBA}, 1},
        {"overwrite on the last line stays there", EditMode::Overwrite, 2, {code::NOP, code::TAB, code::SEC}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case leaves its own edit mode set, so append mode comes back before the
        // three lines are built. The selection and the mode under test follow, just before the
        // single SEC is written. Inserting at 1 puts SEC at 1 and pushes TAB, still selected, to
        // 2.
        box.clear();
        lines.setEditMode(EditMode::Append);
        threeLines();
        box.setListIndex(c.selected);
        lines.setEditMode(c.mode);
        lines.WriteInstructionLine(code::SEC, kRegNone, kModeNone, "", "", -1);
        EXPECT_EQ(codes(), c.codes);
        EXPECT_EQ(box.listIndex(), c.selectedAfter);
    }
}

TEST_F(InstructionListTest, WriteSwitchHeldAsTheMenuCaption) {
    // The caption names what a click would do, so "Don't write" means that writing is on.
    EXPECT_EQ(rig.parts.menu("mnuInstrnListWrite").caption(), "Don't write instructions");
    rig.parts.menu("mnuInstrnListWrite").click();
    EXPECT_EQ(rig.parts.menu("mnuInstrnListWrite").caption(), "Write instructions");
    lines.WriteInstructionLine(code::NOP, kRegNone, kModeNone, "", "", -1);
    EXPECT_EQ(box.listCount(), 0);
    EXPECT_FALSE(lines.modified());
    rig.parts.menu("mnuInstrnListWrite").click();
    EXPECT_EQ(rig.parts.menu("mnuInstrnListWrite").caption(), "Don't write instructions");
    lines.WriteInstructionLine(code::NOP, kRegNone, kModeNone, "", "", -1);
    EXPECT_EQ(box.listCount(), 1);
    EXPECT_TRUE(lines.modified());
}

TEST_F(InstructionListTest, WriteSwitchOffStillExecutesPaletteClicks) {
    rig.parts.menu("mnuInstrnListWrite").click();
    // Different values in A and B make the transfer visible even though no line is written.
    rig.setReg(kRegA, 7);
    rig.setReg(kRegB, 0);
    rig.parts.entry.enter(code::TAB);
    EXPECT_EQ(rig.machine().reg(kRegB), 7);
    EXPECT_EQ(box.listCount(), 0);
}

TEST_F(InstructionListTest, DeleteKeyRemovesTheSelectedLine) {
    threeLines();
    box.setListIndex(1);
    press('d');
    EXPECT_EQ(codes(), (std::vector<MnemonicCode>{code::NOP, code::TBA}));
    // TBA moved up from index 2 to 1, so the selection stays at 1 and now marks TBA.
    EXPECT_EQ(box.listIndex(), 1);
    press('D');  // the last line: the new last line is selected
    EXPECT_EQ(codes(), (std::vector<MnemonicCode>{code::NOP}));
    EXPECT_EQ(box.listIndex(), 0);
    box.setListIndex(-1);
    press('d');  // nothing selected: nothing deleted
    EXPECT_EQ(box.listCount(), 1);
    box.clear();
    press('d');
    EXPECT_EQ(box.listCount(), 0);
}

TEST_F(InstructionListTest, DeletingALabelLinePurgesItsRow) {
    const int row = *rig.parts.symbols.addAddressLabel("LOOP");
    lines.WriteInstructionLine(code::LABEL, kRegNone, kModeNone, "LOOP", "", row);
    rig.parts.symbols.setLabelLine(row, 0);
    lines.WriteInstructionLine(code::NOP, kRegNone, kModeNone, "", "", -1);
    box.setListIndex(0);
    // The key press alone drops the row; the test calls no purge itself.
    press('d');
    EXPECT_EQ(rig.parts.Labels[0].listCount(), 0);
}

TEST_F(InstructionListTest, ClearKeyActsAsFileNew) {
    threeLines();
    rig.parts.symbols.addAddressLabel("GONE");
    rig.parts.state.currentFileName = "prog.a11";
    // Mode, switch, file name and register A are moved off their starting values so that a reset,
    // or its absence, shows.
    lines.setEditMode(EditMode::Overwrite);
    rig.parts.menu("mnuInstrnListWrite").click();
    rig.setReg(kRegA, 0x42);
    press('c');
    EXPECT_EQ(box.listCount(), 0);
    EXPECT_EQ(rig.parts.Labels[0].listCount(), 0);
    EXPECT_EQ(rig.parts.state.currentFileName, "");
    EXPECT_EQ(lines.editMode(), EditMode::Append);
    EXPECT_TRUE(lines.writeSwitchOn());
    EXPECT_TRUE(lines.modified()) << "clearing does not clear the modified flag";
    EXPECT_EQ(rig.machine().reg(kRegA), 0x42) << "the machine is not reset";
    EXPECT_TRUE(rig.platform.shown().empty()) << "no confirmation is asked";
}

TEST_F(InstructionListTest, OtherKeysAreDiscardedAndTheHintShows) {
    // The handler takes the key by reference and sets it to 0 to swallow it.
    int key = 'x';
    rig.parts.listEvents.InstructionList_KeyPress(key);
    EXPECT_EQ(key, 0);
    box.onMouseMove();
    EXPECT_EQ(rig.parts.Text5.text(), "Click line.Press:[D]elete it,[C]lear all lines,[R]un from it");
}

TEST_F(InstructionListTest, ClickingALineShowsItInPC) {
    threeLines();
    box.userPressed(1);
    // PC receives the zero-based list index, shown as four hex digits.
    EXPECT_EQ(rig.machine().reg(kRegPC), 1);
    EXPECT_EQ(rig.parts.Text2[IndexOf(kRegPC)].text(), "0001");
}

TEST_F(InstructionListTest, CachedFieldsFollowEveryChangeOfALine) {
    threeLines();
    EXPECT_EQ(lines.fields(1).code, code::TAB);
    // These edits go to the box directly, past the line writer, and the cached fields must still
    // follow. Here $2a has to decode to 42.
    box.setList(1, FormatInstructionLine(code::LDA, kRegB, kModeImmediate, "", "$2a", -1));
    EXPECT_EQ(lines.fields(1).code, code::LDA);
    EXPECT_EQ(lines.fields(1).reg, kRegB);
    EXPECT_EQ(lines.fields(1).operandValue, 0x2a);
    // Inserting at 0 shifts LDA from index 1 to 2, so a cache keyed by index has to shift with it.
    box.addItem(FormatInstructionLine(code::SEC, kRegNone, kModeNone, "", "", -1), 0);
    EXPECT_EQ(lines.fields(0).code, code::SEC);
    EXPECT_EQ(lines.fields(2).code, code::LDA);
    box.removeItem(0);
    EXPECT_EQ(lines.fields(0).code, code::NOP);
    box.clear();
    box.addItem("*note");
    EXPECT_EQ(lines.fields(0).code, code::COMMENT);
}

}  // namespace
}  // namespace hc11::test
