// SPDX-License-Identifier: GPL-3.0-or-later
// Changed values drawn apart: off, nothing looks different; on, an entry, a step dialog or
// the end of a run marks the boxes and RAM-grid cells whose values changed since the last
// of them, and only until the next one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "machine/InstructionSet.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

class ChangeMarksTest : public ::testing::Test {
public:
    WindowRig rig;
    MainWindowParts& parts = rig.parts;
    void click(MnemonicCode code, Register reg, AddressingMode mode, std::initializer_list<std::string> answers = {}) {
        rig.clickPalette(code, reg, mode, answers);
    }
    bool marked(const TextBox& box) const {
        const auto boxes = parts.changeMarks.marked();
        const bool listed = std::find(boxes.begin(), boxes.end(), &box) != boxes.end();
        EXPECT_EQ(listed, box.fontBold() && box.foreColour() == kChangedColour) << box.name();
        return listed;
    }
};

TEST_F(ChangeMarksTest, OffByDefaultNothingLooksDifferent) {
    const std::int64_t colour = parts.Text2[IndexOf(kRegA)].foreColour();
    const bool bold = parts.Text2[IndexOf(kRegA)].fontBold();
    click(code::LDA, kRegA, kModeImmediate, {"$41"});
    EXPECT_TRUE(parts.changeMarks.marked().empty());
    EXPECT_EQ(parts.Text2[IndexOf(kRegA)].foreColour(), colour);
    EXPECT_EQ(parts.Text2[IndexOf(kRegA)].fontBold(), bold);
    EXPECT_TRUE(parts.menu("mnuNotesMarkChanges").visible());
    EXPECT_FALSE(parts.menu("mnuNotesPlainChanges").visible());
    click(code::STA, kRegA, kModeExtended, {"$0020"});
    EXPECT_TRUE(parts.Grid1.markedCells().empty()) << "no grid cell looks different";
}

TEST_F(ChangeMarksTest, AnEntryMarksWhatItChangedUntilTheNext) {
    parts.menu("mnuNotesMarkChanges").click();
    rig.setReg(kRegA, 0x00);
    click(code::LDA, kRegA, kModeImmediate, {"$80"});  // A, D, the character, N in the CCR
    for (const TextBox* box : {&parts.Text1[IndexOf(kRegA)], &parts.Text2[IndexOf(kRegA)], &parts.Text2[IndexOf(kRegD)], &parts.Text3[IndexOf(kRegA)],
                               &parts.Text1[IndexOf(kRegCCR)], &parts.Text6})
        EXPECT_TRUE(marked(*box)) << box->name();
    for (const TextBox* box : {&parts.Text2[IndexOf(kRegB)], &parts.Text2[IndexOf(kRegX)], &parts.Text2[IndexOf(kRegPC)], &parts.Text3[IndexOf(kRegB)]})
        EXPECT_FALSE(marked(*box)) << box->name();

    click(code::LD, kRegX, kModeImmediate, {"$0001"});
    EXPECT_FALSE(marked(parts.Text2[IndexOf(kRegA)])) << "the first entry's marks went";
    EXPECT_TRUE(marked(parts.Text2[IndexOf(kRegX)]));

    click(code::LD, kRegX, kModeImmediate, {"$0001"});  // the same value again
    EXPECT_FALSE(marked(parts.Text2[IndexOf(kRegX)]));

    parts.menu("mnuNotesMarkChanges").click();
    click(code::LD, kRegX, kModeImmediate, {"$0002"});
    parts.menu("mnuNotesPlainChanges").click();
    EXPECT_TRUE(parts.changeMarks.marked().empty());
    EXPECT_FALSE(parts.Text2[IndexOf(kRegX)].fontBold()) << "turned off, the boxes look as before";
}

TEST_F(ChangeMarksTest, ARunMarksWhatItChangedFromItsStart) {
    parts.menu("mnuNotesMarkChanges").click();
    rig.setReg(kRegB, 0x05);
    rig.setReg(kRegA, 0x00);
    rig.addLine(code::INC, kRegB, kModeImmediate);
    rig.addLine(code::DEC, kRegB, kModeImmediate);  // back to 5: no change over the run
    rig.addLine(code::INC, kRegA, kModeImmediate);
    parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_TRUE(marked(parts.Text2[IndexOf(kRegA)]));
    EXPECT_FALSE(marked(parts.Text2[IndexOf(kRegB)]));
}

// The grid cells an entry marks: the byte's row, data column; none for a store of the value
// the byte holds; both bytes of a word, up to the last address.
struct GridCase {
    const char* name;
    MnemonicCode code;
    Register reg;
    const char* operand;
    std::vector<int> marked;
};

class ChangeMarksGrid : public ChangeMarksTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(ChangeMarksGrid, AnEntryMarksTheBytesItChanged) {
    const GridCase& c = GetParam();
    parts.menu("mnuNotesMarkChanges").click();
    rig.setReg(kRegA, 0x41);
    rig.setReg(kRegX, 0x1234);
    rig.setRam(0x030, 0x41);
    click(c.code, c.reg, kModeExtended, {c.operand});
    EXPECT_EQ(parts.changeMarks.markedBytes(), c.marked);
    std::vector<GridCell> cells;
    for (int address : c.marked) cells.push_back(GridCell{address + 1, 1});
    EXPECT_EQ(parts.Grid1.markedCells(), cells);
    for (int address : c.marked) EXPECT_TRUE(parts.Grid1.marked(address + 1, 1));
    if (!c.marked.empty()) {
        EXPECT_EQ(parts.Grid1.markColour(), kChangedColour);
    }

    click(code::LDA, kRegB, kModeImmediate, {"$00"});  // changes no byte
    EXPECT_TRUE(parts.Grid1.markedCells().empty()) << "marked until the next entry";
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, ChangeMarksGrid,
    ::testing::Values(GridCase{"first_byte", code::STA, kRegA, "$0000", {0x000}},
                      GridCase{"same_value_stored", code::STA, kRegA, "$0030", {}},
                      GridCase{"a_word", code::ST, kRegX, "$0040", {0x040, 0x041}},
                      GridCase{"last_word_that_fits", code::ST, kRegX, "$01fe", {0x1fe, 0x1ff}},
                      GridCase{"last_byte", code::STA, kRegA, "$01ff", {0x1ff}}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// With a dialog before every line, each dialog shows what the line before it changed, and
// the run's end what its last line changed.
TEST_F(ChangeMarksTest, EachStepDialogShowsWhatTheLineBeforeItChanged) {
    parts.menu("mnuNotesMarkChanges").click();
    rig.setReg(kRegA, 0x07);
    rig.addLine(code::STA, kRegA, kModeExtended, "$0010");
    rig.addLine(code::STA, kRegA, kModeExtended, "$0011");
    rig.addLine(code::INC, kRegA, kModeImmediate, "");
    parts.runner.settings.stepSize = 1;
    std::vector<std::vector<int>> bytesAtDialogs;
    std::vector<bool> aMarkedAtDialogs;
    rig.platform.onEveryMessage([&](const ShownBox& box) {
        if (box.title.rfind("PC", 0) != 0) return;  // the step dialogs only
        bytesAtDialogs.push_back(parts.changeMarks.markedBytes());
        aMarkedAtDialogs.push_back(marked(parts.Text2[IndexOf(kRegA)]));
    });
    parts.runMenu.mnuRunFrmStrt_Click();
    rig.platform.onEveryMessage(nullptr);

    const std::vector<std::vector<int>> wantBytes{{}, {0x010}, {0x011}};
    EXPECT_EQ(bytesAtDialogs, wantBytes);
    EXPECT_EQ(aMarkedAtDialogs, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(parts.changeMarks.markedBytes().empty()) << "the last line stored nothing";
    EXPECT_TRUE(marked(parts.Text2[IndexOf(kRegA)])) << "the last line changed A";
}

}  // namespace
}  // namespace hc11::test
