// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "boards/PortMap.h"
#include "numtext/NumberText.h"
#include "numtext/PortText.h"
#include "tests/boards/BoardProbes.h"

namespace hc11::test {
namespace {

// The port map with the main window's four board items, over a scripted platform.
struct Rig {
    // Platform and menu items come before the port map, which is constructed from them, so they
    // are built first and destroyed last.
    ScriptedPlatform platform;
    MenuItem kpShow{"mnuKPShow", "&Show KPad  + 7 Segs", "F9"};
    MenuItem kpHide{"mnuKPHide", "&Hide KPad + 7 SEgs", "Ctrl+F9"};
    MenuItem ledShow{"mnuKPLEDShow", "Show L&EDS", "F2"};
    MenuItem ledHide{"mnuKPLEDSHide", "Hide LE&DS", "Ctrl+F2"};
    PortMap ports{BoardMenuItems{kpShow, kpHide, ledShow, ledHide}, platform};

    // Which boards are visible: "K" keypad, "L" LEDs, "-" hidden.
    std::string boards() {
        // keypad() and leds() create a board that does not exist yet, so this call creates both.
        // Tests about creation must use keypadIfCreated() and ledsIfCreated() instead.
        return std::string(ports.keypad().visible() ? "K" : "-") + (ports.leds().visible() ? "L" : "-");
    }
    // Which of the four items are in the menu: "SHSH", with "-" for an item made invisible.
    std::string menu() const {
        return std::string(kpShow.visible() ? "S" : "-") + (kpHide.visible() ? "H" : "-") + (ledShow.visible() ? "S" : "-") +
               (ledHide.visible() ? "H" : "-");
    }
    // A load as the main window does it: the port's value is stored and announced first.
    std::optional<int> load(int address) {
        // No value means that the address is not read from a board, and then nothing is announced.
        // Otherwise the low byte also goes through written(), so a load has the side effects of a
        // store, such as bringing a visible keypad to the front.
        std::optional<int> value = ports.valueToLoad(address);
        if (value) ports.written(address, *value & 0xFF);
        return value;
    }
};

// Inheriting from Rig gives each test its own platform, menu and port map as plain members, while
// the scenario test can still build further Rigs itself.
class PortMapTest : public ::testing::Test, protected Rig {};

// A write to ordinary memory, to the keyboard output port or to a hide port creates no board, and
// neither does reading a port that no board supplies. The first data write creates the board it
// needs, and the later uses find it there.
TEST_F(PortMapTest, BoardsAreCreatedOnFirstUseOnly) {
    int keypads = 0, ledBoards = 0;
    ports.keypadCreated.connect([&](frmKPAD_7SEGS&) { ++keypads; });
    ports.ledsCreated.connect([&](frmEIGHT_LEDS&) { ++ledBoards; });
    ports.written(0x000, 5);
    ports.written(kPortKeyboardOut, 5);
    ports.written(kPortHideKeypad, 0);
    ports.written(kPortHideLeds, 0);
    EXPECT_EQ(ports.valueToLoad(kPortSegmentData), std::nullopt) << "only the keyboard output port is read from a board";
    EXPECT_EQ(ports.valueToLoad(kPortLatch), std::nullopt);
    EXPECT_EQ(ports.keypadIfCreated(), nullptr);
    EXPECT_EQ(ports.ledsIfCreated(), nullptr);
    // The segment byte goes first because the digit copies it when the latch write raises enable
    // 0; in the other order the digit would stay blank.
    ports.written(kPortSegmentData, 6);
    ports.written(kPortLatch, 1);
    ports.written(kPortLedData, 1);
    ports.mnuKPShow_Click();
    ports.mnuKPLEDShow_Click();
    EXPECT_EQ(keypads, 1);
    EXPECT_EQ(ledBoards, 1);
    EXPECT_EQ(Printed(ports.keypad().Picture2[0]), DecimalDigitArt(1)) << "the board kept what it took before it was shown";
}

// PortText() puts a space before a number that is not negative and a "!" after it, the mark that
// makes a box take its text. Each data port is checked twice: by the text its box shows afterwards
// and by the value the board really took.
TEST_F(PortMapTest, DataPortsSendTheirByteAsPortText) {
    EXPECT_EQ(PortText(65), " 65!");
    EXPECT_EQ(PortText(0), " 0!");
    EXPECT_EQ(PortText(-1), "-1!");
    struct Case {
        int address;
        // Plain function pointers that take the port map, so the board is looked up at the time of
        // the check and one loop serves ports on both boards.
        const TextBox& (*box)(PortMap&);
        int (*taken)(PortMap&);
    };
    const Case cases[] = {
        {kPortLatch, [](PortMap& p) -> const TextBox& { return p.keypad().TxtInput[0]; },
         [](PortMap& p) { return p.keypad().portValue(0); }},
        {kPortSegmentData, [](PortMap& p) -> const TextBox& { return p.keypad().TxtInput[1]; },
         [](PortMap& p) { return p.keypad().portValue(1); }},
        {kPortLedData, [](PortMap& p) -> const TextBox& { return p.leds().Text1; },
         [](PortMap& p) {
             int bits = 0;
             // Rebuilds the byte from the lamp colours. Lamp 0 is the highest bit, so each step
             // doubles the value so far and adds 1 for a lit lamp.
             for (int lamp = 0; lamp < 8; ++lamp) bits = bits * 2 + (p.leds().Picture1[static_cast<std::size_t>(lamp)].backColour() == 0x00000080);
             return bits;
         }},
    };
    for (const Case& c : cases) {
        // 0 comes after 65 so that bits already set must be cleared again, and 255 sets them all.
        for (int byte : {65, 0, 255}) {
            SCOPED_TRACE("port " + std::to_string(c.address) + " byte " + std::to_string(byte));
            ports.written(c.address, byte);
            EXPECT_EQ(c.box(ports).text(), "$" + Num2HexStr(byte, 8));
            EXPECT_EQ(c.taken(ports), byte);
        }
    }
    EXPECT_EQ(boards(), "--") << "data ports show no board";
}

// 65 is 01000001 in binary. Lamp 0 shows bit 7, so the lit lamps are 1 for bit 6 and 7 for bit 0.
TEST_F(PortMapTest, StoredByteLightsTheLeds) {
    ports.written(kPortLedData, 65);
    const frmEIGHT_LEDS& leds = ports.leds();
    EXPECT_EQ(leds.Text1.text(), "$41");
    for (int lamp = 0; lamp < 8; ++lamp) {
        EXPECT_EQ(leds.Picture1[static_cast<std::size_t>(lamp)].backColour(), lamp == 1 || lamp == 7 ? 0x00000080 : 0x00C0C0C0)
            << "lamp " << lamp;
    }
}

// The load value is parsed from the text of the DataOut box, not from the row levels. Text typed
// by the user is therefore what the program reads until a row changes and the board writes the box
// again.
TEST_F(PortMapTest, KeyboardOutputIsReadFromTheDataOutBox) {
    EXPECT_EQ(load(kPortKeyboardOut), 15) << "all rows high at start";
    ports.written(kPortLatch, 0x70);
    ports.keypad().keyb_Click(5);
    EXPECT_EQ(load(kPortKeyboardOut), 15);
    // $50 leaves latch bit 5 clear, which pulls column 1 low. Key 5 is on and carries that to row
    // 1, so 15 loses the 2 of bit 1 and 13 is read.
    ports.written(kPortLatch, 0x50);
    EXPECT_EQ(load(kPortKeyboardOut), 13);
    EXPECT_EQ(ports.keypad().TxtInput[2].text(), "$0d") << "reading does not change the box";

    // No "!" is needed here: this box is not taken into latches, its number is simply read at each
    // load.
    ports.keypad().TxtInput[2].userEdited("7");
    EXPECT_EQ(load(kPortKeyboardOut), 7);
    EXPECT_EQ(load(kPortKeyboardOut), 7);
    ports.keypad().keyb_Click(5);  // the key goes off: its row output changes and rewrites the box
    EXPECT_EQ(load(kPortKeyboardOut), 15);

    ports.keypad().TxtInput[2].userEdited("x");
    EXPECT_EQ(load(kPortKeyboardOut), 0) << "no digits";
    EXPECT_TRUE(platform.shown().empty());
}

// Each step runs on the state the step before left. The byte stored at a command port does not
// matter, as 99 and 0 show. Hiding the LED board by port, menu or button removes its Hide item,
// and showing it again does not bring the item back. For the keypad only its own Hide button does
// this; the port and the menu item leave the menu alone.
TEST_F(PortMapTest, CommandPortsAndMenuItemsShowAndHideTheBoards) {
    struct Step {
        const char* what;
        void (*act)(PortMap&);
        const char* boards;
        const char* menu;
    };
    const std::vector<std::vector<Step>> scenarios{
        {
            {"store at $1F4", [](PortMap& p) { p.written(kPortShowLeds, 0); }, "-L", "SHSH"},
            {"store at $1F5", [](PortMap& p) { p.written(kPortHideLeds, 99); }, "--", "SHS-"},
            {"store at $1F4", [](PortMap& p) { p.written(kPortShowLeds, 0); }, "-L", "SHS-"},
            {"Show L&EDS", [](PortMap& p) { p.mnuKPLEDShow_Click(); }, "-L", "SHS-"},
        },
        {
            {"Show L&EDS", [](PortMap& p) { p.mnuKPLEDShow_Click(); }, "-L", "SHSH"},
            {"Hide LE&DS", [](PortMap& p) { p.mnuKPLEDSHide_Click(); }, "--", "SHS-"},
        },
        {
            {"Show L&EDS", [](PortMap& p) { p.mnuKPLEDShow_Click(); }, "-L", "SHSH"},
            {"LED Hide button", [](PortMap& p) { p.leds().Command1.click(); }, "--", "SHS-"},
        },
        {
            {"store at $1F6", [](PortMap& p) { p.written(kPortShowKeypad, 1); }, "K-", "SHSH"},
            {"store at $1F7", [](PortMap& p) { p.written(kPortHideKeypad, 1); }, "--", "SHSH"},
            {"Show KPad", [](PortMap& p) { p.mnuKPShow_Click(); }, "K-", "SHSH"},
            {"Hide KPad", [](PortMap& p) { p.mnuKPHide_Click(); }, "--", "SHSH"},
        },
        {
            {"Show KPad", [](PortMap& p) { p.mnuKPShow_Click(); }, "K-", "SHSH"},
            {"keypad Hide button", [](PortMap& p) { p.keypad().Command1.click(); }, "--", "S-SH"},
            {"Show KPad", [](PortMap& p) { p.mnuKPShow_Click(); }, "K-", "S-SH"},
            {"store at $1F7", [](PortMap& p) { p.written(kPortHideKeypad, 0); }, "--", "S-SH"},
            {"store at $1F6", [](PortMap& p) { p.written(kPortShowKeypad, 0); }, "K-", "S-SH"},
        },
    };
    for (std::size_t s = 0; s < scenarios.size(); ++s) {
        // A new Rig per scenario is needed because an item taken out of the menu stays out for the
        // rest of the scenario.
        Rig fresh;
        for (const Step& step : scenarios[s]) {
            SCOPED_TRACE("scenario " + std::to_string(s) + ": " + step.what);
            step.act(fresh.ports);
            EXPECT_EQ(fresh.boards(), step.boards);
            EXPECT_EQ(fresh.menu(), step.menu);
        }
    }
}

// Two things raise the keypad: showing it, and any write while it is visible. A store to the show
// port of a visible keypad therefore counts twice, from 2 to 4.
TEST_F(PortMapTest, ShowingBringsToTheFrontEvenWhenVisible) {
    int keypadFront = 0, ledsFront = 0;
    ports.keypad().broughtToFront.connect([&] { ++keypadFront; });
    ports.leds().broughtToFront.connect([&] { ++ledsFront; });
    ports.written(kPortShowLeds, 0);
    ports.mnuKPLEDShow_Click();
    EXPECT_EQ(ledsFront, 2);
    EXPECT_EQ(keypadFront, 0) << "the keypad board is hidden";
    ports.mnuKPShow_Click();
    EXPECT_EQ(keypadFront, 1);
    ports.written(0x000, 7);  // any RAM write while the keypad board is visible
    EXPECT_EQ(keypadFront, 2);
    ports.written(kPortShowKeypad, 0);
    EXPECT_EQ(keypadFront, 4) << "once for the write, once for the show";
    // The load announces its value through written(), and that write raises the visible keypad
    // once more.
    load(kPortKeyboardOut);
    EXPECT_EQ(keypadFront, 5);
    // The raise for the write comes before the hide takes effect, so the count still goes up by
    // one; once hidden, the next write leaves it alone.
    ports.written(kPortHideKeypad, 0);
    EXPECT_EQ(keypadFront, 6) << "brought to the front, then hidden";
    ports.written(0x000, 7);
    EXPECT_EQ(keypadFront, 6);
    EXPECT_FALSE(ports.keypad().visible());
}

TEST_F(PortMapTest, FunctionKeysOnTheKeypadBringTheMainWindow) {
    int mainShown = 0;
    // The port map passes the board's request for the main window on to this hook, so the keypad
    // itself needs no knowledge of that window.
    ports.showMainWindow = [&] { ++mainShown; };
    ports.keypad().Board_KeyDown(frmKPAD_7SEGS::kKeyCodeF1 + 4);  // F5
    EXPECT_EQ(mainShown, 1);
}

TEST_F(PortMapTest, MenuTextsAreShownInInformationBoxes) {
    ports.mnuKP_Addr_Click();
    ports.mnuKPAbout_Click();
    // Boxes() gives title, icon and button in brackets and then the text. Spaces and line breaks
    // are compared exactly, so any change to a message must be made here too.
    const std::vector<std::string> expected{
        "[Use extended or indexed addr.|information|OK] "
        "Latch = $1F0\n7 Segs Data In = $1F1\nKeyBoard Out = $1F2\nLEDS Data In = $1F3\nShow LEDS = $1F4\n"
        "Hide LEDS= $1F5\nShow Keypad= $1F6\nHide Keypad = $1F7\nShow and hide: write anything to the address.",
        "[About Keypad and LEDS|information|OK] "
        "\nLatch = Lower 4bits to LEDS, \n .. Bits 4 to 6 into KPad (WRITE TO IT)\n"
        "\n7 Segs Data In = Segments GFEDCBA \n .. of 7 Segs (WRITE TO IT)\n"
        "\nNote to latch into a LED: \nSet 7 seg data, drive its latch to 0,\n .. then drive its latch to 1."
        "\nA LED's latch is set when it is [X], \n .. cleared when it is [  ]\n"
        "\nKeyBoard Out goes to lower 4 bits (READ IT)\n and has the ASCII value of 'A' added to it"
        "\nKey pad keys toggle.  \nWhen on row out = column in\nWhen off row out = high\n"
        "\nLEDS data in : Its bit pattern is displayed",
    };
    EXPECT_EQ(Boxes(platform), expected);
    // Reading the help texts must not create the keypad board.
    EXPECT_EQ(ports.keypadIfCreated(), nullptr);
}

}  // namespace
}  // namespace hc11::test
