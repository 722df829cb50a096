// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "boards/PortMap.h"
#include "machine/InstructionSet.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

// Drives the LED and keypad boards through a whole main window: by menu items, by the boards' own
// buttons and keys, and by writes to their port addresses. Each test gets a fresh rig, and form
// and parts are references into it, so rig has to be declared first. The checks compare board
// visibility, the menu's four items and how often a window came to the front.
class BoardsTest : public ::testing::Test {
protected:
    WindowRig rig;
    frmCPU_68HC11& form = rig.form;
    MainWindowParts& parts = rig.parts;

    // Which of the four board items are in the menu: "SHSH", "-" for one made invisible.
    std::string menu() {
        // Keypad Show and Hide come first, then LED Show and Hide: "S-SH" lacks the keypad's Hide,
        // "SHS-" the LEDs' Hide.
        return std::string(parts.menu("mnuKPShow").visible() ? "S" : "-") + (parts.menu("mnuKPHide").visible() ? "H" : "-") +
               (parts.menu("mnuKPLEDShow").visible() ? "S" : "-") + (parts.menu("mnuKPLEDSHide").visible() ? "H" : "-");
    }
};

TEST_F(BoardsTest, AProgramDrivesTheLedsAndReadsTheKeypad) {
    rig.addLine(code::LDA, kRegA, kModeImmediate, "$41");
    rig.addLine(code::STA, kRegA, kModeExtended, "$01f3");
    rig.addLine(code::STA, kRegA, kModeExtended, "$01f4");
    rig.addLine(code::LDA, kRegB, kModeExtended, "$01f2");
    // Has to precede the run and the leds() call below, which returns a reference and so needs a
    // board to exist.
    EXPECT_EQ(parts.ports.ledsIfCreated(), nullptr) << "the boards wait for their first use";
    parts.menu("mnuRunFrmStrt").click();

    frmEIGHT_LEDS& leds = parts.ports.leds();
    EXPECT_TRUE(leds.visible()) << "the Show LEDS port";
    EXPECT_EQ(leds.Text1.text(), "$41");
    // Picture1 counts from the high bit, so index 1 is bit 6 and index 7 is bit 0. $41 is 0100
    // 0001, which lights those two and leaves index 2 dark.
    EXPECT_NE(leds.Picture1[1].backColour(), leds.Picture1[2].backColour()) << "bit 6 lit, bit 5 not";
    EXPECT_EQ(leds.Picture1[7].backColour(), leds.Picture1[1].backColour()) << "bit 0 lit";
    EXPECT_EQ(rig.machine().reg(kRegB), 15) << "all four rows high";
    EXPECT_EQ(rig.machine().ram(kPortKeyboardOut), 15);
    EXPECT_EQ(parts.Grid1.text(kPortKeyboardOut + 1, 1), "0f") << "the loaded byte shows in the grid";
    EXPECT_FALSE(parts.ports.keypad().visible()) << "reading the keypad does not show it";
}

TEST_F(BoardsTest, TheMenuShowsAndHidesTheBoards) {
    parts.menu("mnuKPLEDShow").click();
    parts.menu("mnuKPShow").click();
    EXPECT_TRUE(parts.ports.leds().visible());
    EXPECT_TRUE(parts.ports.keypad().visible());
    EXPECT_EQ(menu(), "SHSH") << "showing changes no item";
    // The two Hide items differ: the keypad's stays in the menu after use, while the LEDs' removes
    // itself.
    parts.menu("mnuKPHide").click();
    EXPECT_FALSE(parts.ports.keypad().visible());
    EXPECT_EQ(menu(), "SHSH");
    parts.menu("mnuKPLEDSHide").click();
    EXPECT_FALSE(parts.ports.leds().visible());
    EXPECT_EQ(menu(), "SHS-");
    parts.menu("mnuKPLEDShow").click();
    EXPECT_TRUE(parts.ports.leds().visible());
    EXPECT_EQ(menu(), "SHS-") << "the Hide item does not come back";
}

TEST_F(BoardsTest, ABoardsOwnHideButtonTakesItsHideItemOut) {
    parts.menu("mnuKPShow").click();
    parts.ports.keypad().Command1.click();
    EXPECT_FALSE(parts.ports.keypad().visible());
    EXPECT_EQ(menu(), "S-SH");
    // The write alone shows the keypad, even with the value 0, but does not restore its Hide item.
    rig.setRam(kPortShowKeypad, 0);
    EXPECT_TRUE(parts.ports.keypad().visible());
    EXPECT_EQ(menu(), "S-SH");
}

TEST_F(BoardsTest, TheTwoBoardNotes) {
    parts.menu("mnuKP_Addr").click();
    parts.menu("mnuKPAbout").click();
    // An assertion that stops the test, since the lines below index both boxes.
    ASSERT_EQ(rig.platform.shown().size(), 2u);
    EXPECT_EQ(rig.platform.shown()[0].title, "Use extended or indexed addr.");
    EXPECT_EQ(rig.platform.shown()[0].text.substr(0, 13), "Latch = $1F0\n");
    EXPECT_EQ(rig.platform.shown()[1].title, "About Keypad and LEDS");
}

TEST_F(BoardsTest, FunctionKeysOnTheKeypadBringTheMainWindowForward) {
    int fronts = 0;
    form.broughtToFront.connect([&] { ++fronts; });
    parts.menu("mnuKPShow").click();
    // F1 + 4 is F5; the letter key further down must leave the count at 1.
    parts.ports.keypad().Board_KeyDown(frmKPAD_7SEGS::kKeyCodeF1 + 4);
    EXPECT_EQ(fronts, 1);
    EXPECT_TRUE(form.visible());
    parts.ports.keypad().Board_KeyDown('A');
    EXPECT_EQ(fronts, 1);
}

TEST_F(BoardsTest, EveryWriteBringsAVisibleKeypadForward) {
    parts.menu("mnuKPShow").click();
    int fronts = 0;
    parts.ports.keypad().broughtToFront.connect([&] { ++fronts; });
    rig.setRam(0x000, 1);
    EXPECT_EQ(fronts, 1);
    parts.menu("mnuKPHide").click();
    rig.setRam(0x000, 2);
    EXPECT_EQ(fronts, 1) << "a hidden board stays behind";
    // Shown and hidden by its ports and its own button, it follows the writes the same way.
    rig.setRam(0x1F6, 0);
    // Showing the board by its port may itself raise it, so the count is taken afterwards and
    // later writes are measured from there.
    const int shownByPort = fronts;
    rig.setRam(0x0FF, 3);
    EXPECT_EQ(fronts, shownByPort + 1);
    parts.ports.keypad().Command1_Click();
    rig.setRam(0x0FF, 4);
    EXPECT_EQ(fronts, shownByPort + 1) << "hidden by its own button";
}

}  // namespace
}  // namespace hc11::test
