// SPDX-License-Identifier: GPL-3.0-or-later
// Changed values drawn apart: off, nothing looks different; on, an entry or a run marks the
// boxes whose values changed, and only until the next one.

#include <gtest/gtest.h>

#include <algorithm>

#include "machine/InstructionSet.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

class ChangeMarksTest : public ::testing::Test {
public:
    WindowRig rig;
    frmCPU_68HC11& form = rig.form;
    void click(MnemonicCode code, Register reg, AddressingMode mode, std::initializer_list<std::string> answers = {}) {
        rig.clickPalette(code, reg, mode, answers);
    }
    bool marked(const TextBox& box) const {
        const auto boxes = form.changeMarks.marked();
        const bool listed = std::find(boxes.begin(), boxes.end(), &box) != boxes.end();
        EXPECT_EQ(listed, box.fontBold() && box.foreColour() == kChangedColour) << box.name();
        return listed;
    }
};

TEST_F(ChangeMarksTest, OffByDefaultNothingLooksDifferent) {
    const std::int64_t colour = form.Text2[IndexOf(kRegA)].foreColour();
    const bool bold = form.Text2[IndexOf(kRegA)].fontBold();
    click(code::LDA, kRegA, kModeImmediate, {"$41"});
    EXPECT_TRUE(form.changeMarks.marked().empty());
    EXPECT_EQ(form.Text2[IndexOf(kRegA)].foreColour(), colour);
    EXPECT_EQ(form.Text2[IndexOf(kRegA)].fontBold(), bold);
    EXPECT_TRUE(form.menu("mnuNotesMarkChanges").visible());
    EXPECT_FALSE(form.menu("mnuNotesPlainChanges").visible());
}

TEST_F(ChangeMarksTest, AnEntryMarksWhatItChangedUntilTheNext) {
    form.menu("mnuNotesMarkChanges").click();
    rig.setReg(kRegA, 0x00);
    click(code::LDA, kRegA, kModeImmediate, {"$80"});  // A, D, the character, N in the CCR
    for (const TextBox* box : {&form.Text1[IndexOf(kRegA)], &form.Text2[IndexOf(kRegA)], &form.Text2[IndexOf(kRegD)], &form.Text3[IndexOf(kRegA)],
                               &form.Text1[IndexOf(kRegCCR)], &form.Text6})
        EXPECT_TRUE(marked(*box)) << box->name();
    for (const TextBox* box : {&form.Text2[IndexOf(kRegB)], &form.Text2[IndexOf(kRegX)], &form.Text2[IndexOf(kRegPC)], &form.Text3[IndexOf(kRegB)]})
        EXPECT_FALSE(marked(*box)) << box->name();

    click(code::LD, kRegX, kModeImmediate, {"$0001"});
    EXPECT_FALSE(marked(form.Text2[IndexOf(kRegA)])) << "the first entry's marks went";
    EXPECT_TRUE(marked(form.Text2[IndexOf(kRegX)]));

    click(code::LD, kRegX, kModeImmediate, {"$0001"});  // the same value again
    EXPECT_FALSE(marked(form.Text2[IndexOf(kRegX)]));

    form.menu("mnuNotesMarkChanges").click();
    click(code::LD, kRegX, kModeImmediate, {"$0002"});
    form.menu("mnuNotesPlainChanges").click();
    EXPECT_TRUE(form.changeMarks.marked().empty());
    EXPECT_FALSE(form.Text2[IndexOf(kRegX)].fontBold()) << "turned off, the boxes look as before";
}

TEST_F(ChangeMarksTest, ARunMarksWhatItChangedFromItsStart) {
    form.menu("mnuNotesMarkChanges").click();
    rig.setReg(kRegB, 0x05);
    rig.setReg(kRegA, 0x00);
    rig.addLine(code::INC, kRegB, kModeImmediate);
    rig.addLine(code::DEC, kRegB, kModeImmediate);  // back to 5: no change over the run
    rig.addLine(code::INC, kRegA, kModeImmediate);
    form.runMenu.mnuRunFrmStrt_Click();
    EXPECT_TRUE(marked(form.Text2[IndexOf(kRegA)]));
    EXPECT_FALSE(marked(form.Text2[IndexOf(kRegB)]));
}

}  // namespace
}  // namespace hc11::test
