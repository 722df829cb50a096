// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

class WindowTest : public ::testing::Test {
protected:
    WindowRig rig;
    frmCPU_68HC11& form = rig.form;
};

TEST_F(WindowTest, ResizeFitsTheLowerListsAboveTheStatusBox) {
    const int statusHeight = form.Text5.height();
    const int labelsTop = form.Labels[0].top();
    form.onResize(700, 500);
    EXPECT_EQ(form.Text5.top(), 500 - statusHeight);
    EXPECT_EQ(form.Text5.width(), 700);
    const int h = form.Text5.top() - labelsTop - 1;
    for (const Control* lower : {static_cast<const Control*>(&form.Labels[0]), static_cast<const Control*>(&form.Labels[1]),
                                 static_cast<const Control*>(&form.Grid1)}) {
        EXPECT_EQ(lower->height(), h) << lower->name();
    }
    EXPECT_EQ(form.InstructionList.top() + form.InstructionList.height(), labelsTop + h);
    EXPECT_EQ(form.InstructionList.left() + form.InstructionList.width(), 700) << "out to the right edge";
}

TEST_F(WindowTest, ASmallWindowStillGivesTheListsThirtyUnits) {
    const int labelsTop = form.Labels[0].top();
    form.onResize(200, labelsTop + form.Text5.height() + 10);
    EXPECT_EQ(form.Labels[0].height(), 30) << "they run under the status box";
    EXPECT_EQ(form.Labels[1].height(), 30);
    EXPECT_EQ(form.Grid1.height(), 30);
    EXPECT_EQ(form.InstructionList.height(), 30 + labelsTop - form.InstructionList.top());
}

TEST_F(WindowTest, AMinimisedWindowIsLeftAlone) {
    const Geometry status = form.Text5.geometry(), grid = form.Grid1.geometry();
    form.onResize(0, 300);
    form.onResize(300, 0);
    EXPECT_EQ(form.Text5.geometry(), status);
    EXPECT_EQ(form.Grid1.geometry(), grid);
}

TEST_F(WindowTest, AWidthThatWouldNotBePositiveIsNotApplied) {
    const int width = form.InstructionList.width();
    form.onResize(form.InstructionList.left(), 400);
    EXPECT_EQ(form.InstructionList.width(), width);
    form.onResize(form.InstructionList.left() + 1, 400);
    EXPECT_EQ(form.InstructionList.width(), 1);
}

TEST_F(WindowTest, F3ShowsAndHidesTheList) {
    MenuItem& show = form.menu("mnuInstrnListShow");
    ASSERT_FALSE(form.InstructionList.visible());
    show.click();
    EXPECT_TRUE(form.InstructionList.visible());
    EXPECT_EQ(show.caption(), "&Hide");
    show.click();
    EXPECT_FALSE(form.InstructionList.visible());
    EXPECT_EQ(show.caption(), "&Show");
}

TEST_F(WindowTest, TheWriteSwitchToggles) {
    MenuItem& write = form.menu("mnuInstrnListWrite");
    EXPECT_EQ(write.caption(), "Don't write instructions");
    write.click();
    EXPECT_EQ(write.caption(), "Write instructions");
    EXPECT_FALSE(form.lines.writeSwitchOn());
    write.click();
    EXPECT_EQ(write.caption(), "Don't write instructions");
    EXPECT_TRUE(form.lines.writeSwitchOn());
}

TEST_F(WindowTest, HintsComeAndGoWithTheMouse) {
    form.Text6.onMouseMove();
    EXPECT_EQ(form.Text5.text(), "Signed and Unsigned branching conditions");
    form.onMouseMove();
    EXPECT_EQ(form.Text5.text(), "") << "bare window background clears the box";
    form.Text6.onMouseMove();
    form.Text6.onLostFocus();
    EXPECT_EQ(form.Text5.text(), "");
}

TEST_F(WindowTest, TheConditionBoxTakesNoTyping) {
    const std::string before = form.Text6.text();
    for (int key : {int('a'), int('1'), int(' '), kKeyBackspace, kKeyEnter}) form.Text6.typeKey(key);
    EXPECT_EQ(form.Text6.text(), before);
}

}  // namespace
}  // namespace hc11::test
