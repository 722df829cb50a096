// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

// Checks the main window's layout on resize, its list menu switches, the hints in the status box
// and the read-only condition box. Each test gets a fresh rig and calls the form's or a control's
// handlers directly, then reads the controls back. Expected positions are derived from the
// controls' own starting geometry, so they are read before the resize that changes them.
class WindowTest : public ::testing::Test {
protected:
    WindowRig rig;
    frmCPU_68HC11& form = rig.form;
    MainWindowParts& parts = rig.parts;
};

TEST_F(WindowTest, ResizeFitsTheLowerListsAboveTheStatusBox) {
    const int statusHeight = parts.Text5.height();
    const int labelsTop = parts.Labels[0].top();
    form.onResize(700, 500);
    EXPECT_EQ(parts.Text5.top(), 500 - statusHeight);
    EXPECT_EQ(parts.Text5.width(), 700);
    // The lower lists stop one unit short of the status box.
    const int h = parts.Text5.top() - labelsTop - 1;
    // The casts give the braced list a single element type, which the loop needs because the
    // labels and the grid are different classes.
    for (const Control* lower : {static_cast<const Control*>(&parts.Labels[0]), static_cast<const Control*>(&parts.Labels[1]),
                                 static_cast<const Control*>(&parts.Grid1)}) {
        EXPECT_EQ(lower->height(), h) << lower->name();
    }
    // The instruction list starts at a different top but must end level with the lower lists.
    EXPECT_EQ(parts.InstructionList.top() + parts.InstructionList.height(), labelsTop + h);
    EXPECT_EQ(parts.InstructionList.left() + parts.InstructionList.width(), 700) << "out to the right edge";
}

TEST_F(WindowTest, ASmallWindowStillGivesTheListsThirtyUnits) {
    const int labelsTop = parts.Labels[0].top();
    // Puts the status box's top 10 units below the lists' top, which would leave them 10 - 1 = 9
    // units, so the minimum of 30 applies.
    form.onResize(200, labelsTop + parts.Text5.height() + 10);
    EXPECT_EQ(parts.Labels[0].height(), 30) << "they run under the status box";
    EXPECT_EQ(parts.Labels[1].height(), 30);
    EXPECT_EQ(parts.Grid1.height(), 30);
    EXPECT_EQ(parts.InstructionList.height(), 30 + labelsTop - parts.InstructionList.top());
}

TEST_F(WindowTest, AMinimisedWindowIsLeftAlone) {
    // Kept from before both calls, since a size of 0 in either direction must change nothing.
    const Geometry status = parts.Text5.geometry(), grid = parts.Grid1.geometry();
    form.onResize(0, 300);
    form.onResize(300, 0);
    EXPECT_EQ(parts.Text5.geometry(), status);
    EXPECT_EQ(parts.Grid1.geometry(), grid);
}

TEST_F(WindowTest, AWidthThatWouldNotBePositiveIsNotApplied) {
    const int width = parts.InstructionList.width();
    // A window as wide as the list's left edge leaves it a width of 0, so the old width stays; one
    // unit more gives 1, the smallest applied.
    form.onResize(parts.InstructionList.left(), 400);
    EXPECT_EQ(parts.InstructionList.width(), width);
    form.onResize(parts.InstructionList.left() + 1, 400);
    EXPECT_EQ(parts.InstructionList.width(), 1);
}

TEST_F(WindowTest, F3ShowsAndHidesTheList) {
    MenuItem& show = parts.menu("mnuInstrnListShow");
    ASSERT_FALSE(parts.InstructionList.visible());
    show.click();
    EXPECT_TRUE(parts.InstructionList.visible());
    // The caption names what the next click will do, so it reads the opposite of the current
    // state.
    EXPECT_EQ(show.caption(), "&Hide");
    show.click();
    EXPECT_FALSE(parts.InstructionList.visible());
    EXPECT_EQ(show.caption(), "&Show");
}

TEST_F(WindowTest, TheWriteSwitchToggles) {
    MenuItem& write = parts.menu("mnuInstrnListWrite");
    EXPECT_EQ(write.caption(), "Don't write instructions");
    write.click();
    EXPECT_EQ(write.caption(), "Write instructions");
    EXPECT_FALSE(parts.lines.writeSwitchOn());
    write.click();
    EXPECT_EQ(write.caption(), "Don't write instructions");
    EXPECT_TRUE(parts.lines.writeSwitchOn());
}

TEST_F(WindowTest, HintsComeAndGoWithTheMouse) {
    parts.Text6.onMouseMove();
    EXPECT_EQ(parts.Text5.text(), "Signed and Unsigned branching conditions");
    form.onMouseMove();
    EXPECT_EQ(parts.Text5.text(), "") << "bare window background clears the box";
    // Brings the hint back, so that losing the focus has something to clear.
    parts.Text6.onMouseMove();
    parts.Text6.onLostFocus();
    EXPECT_EQ(parts.Text5.text(), "");
}

TEST_F(WindowTest, TheConditionBoxTakesNoTyping) {
    const std::string before = parts.Text6.text();
    // Backspace and Enter are tried as well as characters, since an edit could also delete text or
    // break a line.
    for (int key : {int('a'), int('1'), int(' '), kKeyBackspace, kKeyEnter}) parts.Text6.typeKey(key);
    EXPECT_EQ(parts.Text6.text(), before);
}

}  // namespace
}  // namespace hc11::test
