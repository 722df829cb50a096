// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

// Drives the RAM grid as a user would, by dragging over rows or typing keys, then checks the
// dialog shown, the bytes in the machine, the cell texts and the scroll position. A drag opens an
// input box inside the same call, so each answer has to be scripted beforehand; without one the
// box counts as cancelled. The grid is part of the rig, and each test gets its own rig with RAM
// and recorded boxes starting afresh.
constexpr const char* kHint = "\r\n\r\nFor hex put $ infront.";

class RamGridTest : public ::testing::Test {
protected:
    WindowRig rig;
    // Refers into rig, so it must be declared after it: members are initialised in the order of
    // their declaration.
    Grid& grid = rig.parts.Grid1;

    // Row 0 is the heading, so address 0x000 sits in row 1 and address 0x1FF in row 512.
    static int rowOf(int address) { return address + 1; }
    // The user drags from the row of one address to the row of another and lets go.
    void drag(int fromAddress, int toAddress) { grid.userSelected(rowOf(fromAddress), rowOf(toAddress)); }
    // Call this only after a drag that brings up a box. A wrong count is reported without ending
    // the test, and front() needs at least one entry.
    const ShownBox& onlyBox() {
        EXPECT_EQ(rig.platform.shown().size(), 1u);
        return rig.platform.shown().front();
    }
};

TEST_F(RamGridTest, OneRowIsFilledWithTheAnswer) {
    rig.platform.answerInputs({"$41"});
    drag(0x010, 0x010);
    const ShownBox& box = onlyBox();
    EXPECT_EQ(box.kind, ShownBox::Kind::Input);
    EXPECT_EQ(box.text, std::string("Enter fill value for RAM location:  $010") + kHint);
    EXPECT_EQ(box.title, "RAM Value");
    EXPECT_EQ(box.defaultText, "$00");
    // $41 is 4 * 16 + 1 = 65; the cell then shows two hex digits without the $ that the start text
    // carries.
    EXPECT_EQ(rig.machine().ram(0x010), 65);
    EXPECT_EQ(grid.text(rowOf(0x010), 1), "41");
    EXPECT_EQ(grid.text(rowOf(0x011), 1), "$00") << "untouched cells keep their start text";
    EXPECT_EQ(grid.row(), rowOf(0x010));
    EXPECT_EQ(grid.topRow(), rowOf(0x010));
}

TEST_F(RamGridTest, ARangeDraggedUpwardsIsFilledFromItsLowestAddress) {
    rig.setRam(0x010, 10);
    rig.platform.answerInputs({"20"});
    // Dragged from the higher address to the lower, yet the prompt, the default and the filling
    // all run upwards from 0x010. The default $0a is the 10 stored at that lowest address.
    drag(0x012, 0x010);
    const ShownBox& box = onlyBox();
    EXPECT_EQ(box.text, std::string("Enter fill value for RAM locations:  \r$010 to $012") + kHint);
    EXPECT_EQ(box.title, "RAM Values");
    EXPECT_EQ(box.defaultText, "$0a");
    for (int address : {0x010, 0x011, 0x012}) {
        EXPECT_EQ(rig.machine().ram(address), 20) << address;
        // Decimal 20 is 1 * 16 + 4, hence 14 in hex.
        EXPECT_EQ(grid.text(rowOf(address), 1), "14") << address;
    }
    // The range includes both ends and goes no further, so the byte after it keeps its 0.
    EXPECT_EQ(rig.machine().ram(0x013), 0);
    EXPECT_EQ(grid.topRow(), rowOf(0x010)) << "the first filled row ends at the top";
    EXPECT_EQ(grid.row(), rowOf(0x012)) << "the last write is the current cell";
}

TEST_F(RamGridTest, CancelOrAnEmptyAnswerChangesNothing) {
    rig.setRam(0x020, 7);
    const int top = grid.topRow();
    drag(0x020, 0x030);  // no answer scripted: the box is cancelled
    EXPECT_EQ(rig.machine().ram(0x020), 7);
    EXPECT_EQ(rig.machine().ram(0x030), 0);
    EXPECT_EQ(grid.text(rowOf(0x030), 1), "$00");
    EXPECT_EQ(grid.topRow(), top);
}

TEST_F(RamGridTest, AnswersAreReadAsNumberTextWithoutBinary) {
    // Reading stops at the first character that doesn't fit, so "12abc" gives 12 and "abc" gives
    // 0. The percent sign is no known prefix, which makes "%101" 0 as well. Only the low byte is
    // stored: 300 - 256 = 44, and -1 becomes 255.
    const struct {
        const char* answer;
        int stored;
    } cases[] = {
        {"$ff", 255}, {"&h7F", 127}, {"255", 255}, {"12abc", 12}, {"abc", 0}, {"%101", 0},
        {"300", 44},   // a byte keeps the low eight bits of a larger value
        {"-1", 255},
        {" 5", 5},
    };
    for (const auto& c : cases) {
        // 99 is none of the expected results, so a stored 0 proves that the answer was written and
        // not ignored.
        rig.setRam(0x040, 99);
        rig.platform.answerInputs({c.answer});
        drag(0x040, 0x040);
        EXPECT_EQ(rig.machine().ram(0x040), c.stored) << c.answer;
    }
}

TEST_F(RamGridTest, AValueBeyondThirtyTwoBitsIsRefusedWithAMessage) {
    rig.setRam(0x050, 3);
    // The number is above 4294967295, the largest that 32 bits can hold. Unlike 300 it is not cut
    // down to a byte: nothing is written.
    rig.platform.answerInputs({"99999999999"});
    drag(0x050, 0x051);
    // Entry 0 is the input box and entry 1 the message that follows it. The check ends the test
    // early so that index 1 is valid.
    ASSERT_EQ(rig.platform.shown().size(), 2u);
    EXPECT_EQ(rig.platform.shown()[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(rig.platform.shown()[1].title, "RAM Values");
    EXPECT_EQ(rig.machine().ram(0x050), 3);
}

TEST_F(RamGridTest, FillingTheLastRowsScrollsAsFarAsTheGridGoes) {
    rig.platform.answerInputs({"1"});
    drag(0x1FE, 0x1FF);
    EXPECT_EQ(rig.machine().ram(0x1FF), 1);
    EXPECT_EQ(grid.row(), rowOf(0x1FF));
    EXPECT_EQ(grid.topRow(), grid.maxTopRow());
    // Row 511 can't become the top row this close to the end, so the grid stops at its greatest
    // top row, above the filled cells.
    EXPECT_LT(grid.topRow(), rowOf(0x1FE));
}

TEST_F(RamGridTest, TheHeadingRowHoldsNoByte) {
    grid.userSelected(0, 0);
    EXPECT_TRUE(rig.platform.shown().empty()) << "nothing to fill";
    rig.platform.answerInputs({"9"});
    // The heading row is dropped from the selection: rows 0 to 2 become addresses $000 to $001.
    // The first selection showed no box, so onlyBox() still finds exactly one.
    grid.userSelected(0, rowOf(0x001));
    EXPECT_EQ(onlyBox().text, std::string("Enter fill value for RAM locations:  \r$000 to $001") + kHint);
    EXPECT_EQ(rig.machine().ram(0x000), 9);
}

TEST_F(RamGridTest, FillingAPortLetsItReact) {
    rig.platform.answerInputs({"0"});
    drag(0x1F4, 0x1F4);
    // Filling a cell must have the same effect as any write to the port, here bringing up the
    // LEDs. The pointer check comes first and ends the test if they were never created.
    ASSERT_NE(rig.parts.ports.ledsIfCreated(), nullptr);
    EXPECT_TRUE(rig.parts.ports.leds().visible()) << "the Show LEDS port";
}

TEST_F(RamGridTest, KeysWidenAndNarrowColumnsAndRows) {
    // Upper and lower case differ: H makes rows taller and h makes them shorter. The last two keys
    // stand for those that change nothing.
    const struct {
        int key;
        int colStep;
        int rowStep;
    } cases[] = {{'>', 50, 0}, {'<', -50, 0}, {'H', 0, 10}, {'h', 0, -10}, {'x', 0, 0}, {'.', 0, 0}};
    for (const auto& c : cases) {
        // Sizes are read anew for each key because the changes of earlier keys remain in the same
        // grid.
        const int col0 = grid.colWidth(0), col1 = grid.colWidth(1);
        // Row 512 is the last one, holding address 0x1FF, so both ends of the grid are seen to
        // change.
        const int heading = grid.rowHeight(0), first = grid.rowHeight(1), last = grid.rowHeight(512);
        grid.typeKey(c.key);
        EXPECT_EQ(grid.colWidth(0), col0 + c.colStep) << char(c.key) << ": the heading column too";
        EXPECT_EQ(grid.colWidth(1), col1 + c.colStep) << char(c.key);
        EXPECT_EQ(grid.rowHeight(0), heading + c.rowStep) << char(c.key) << ": the heading row too";
        EXPECT_EQ(grid.rowHeight(1), first + c.rowStep) << char(c.key);
        EXPECT_EQ(grid.rowHeight(512), last + c.rowStep) << char(c.key);
    }
    EXPECT_TRUE(rig.platform.shown().empty()) << "keys ask nothing";
}

TEST_F(RamGridTest, SizesStopAtZero) {
    for (int i = 0; i < 100; ++i) {
        grid.typeKey('<');
        grid.typeKey('h');
    }
    EXPECT_EQ(grid.colWidth(0), 0);
    EXPECT_EQ(grid.rowHeight(1), 0);
    // One press gives exactly 50 and 10, which shows that the presses made at zero were not saved
    // up as a negative size.
    grid.typeKey('>');
    grid.typeKey('H');
    EXPECT_EQ(grid.colWidth(1), 50) << "growing again starts from nothing";
    EXPECT_EQ(grid.rowHeight(1), 10);
}

}  // namespace
}  // namespace hc11::test
