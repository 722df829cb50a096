// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/boards/BoardProbes.h"
#include "boards/EIGHTLED/frmEIGHT_LEDS.h"

namespace hc11::test {
namespace {

// Drives the eight-lamp board through its text box and reads the result from the lamps' colours. A
// text ending in "!" is taken as a number: the box is rewritten as "$" and two hex digits, and the
// lamps show the bits. Text without the mark just stays in the box.
constexpr std::int64_t kLit = 0x00000080;    // RGB(128, 0, 0)
constexpr std::int64_t kUnlit = 0x00C0C0C0;  // RGB(192, 192, 192)
constexpr std::int64_t kWhite = 0x00FFFFFF;

// The lamps left to right: "R" dark red, "." light grey, "W" white (nothing shown yet).
std::string Lamps(const frmEIGHT_LEDS& board) {
    std::string out;
    for (const PictureBox& lamp : board.Picture1) {
        const std::int64_t c = lamp.backColour();
        // A colour other than these three gives "?", which no expected row contains, so a wrong
        // shade fails the comparison.
        out += c == kLit ? 'R' : c == kUnlit ? '.' : c == kWhite ? 'W' : '?';
    }
    return out;
}

TEST(EightLedBoard, StartsHiddenWithWhiteLampsAndAnEmptyBox) {
    ScriptedPlatform platform;
    frmEIGHT_LEDS board(platform);
    EXPECT_FALSE(board.visible());
    EXPECT_EQ(board.caption(), "Ide_leds");
    EXPECT_EQ(Lamps(board), "WWWWWWWW");
    EXPECT_EQ(board.Text1.text(), "");
    EXPECT_EQ(board.geometry(), (Geometry{6, 345, 396, 129}));
    EXPECT_EQ(board.Picture1[0].geometry(), (Geometry{0, 8, 41, 105}));
    EXPECT_EQ(board.Picture1[7].geometry(), (Geometry{280, 8, 40, 105}));
    EXPECT_EQ(board.Text1.geometry(), (Geometry{328, 8, 56, 80}));
    EXPECT_EQ(board.Text1.fontName(), "MS Sans Serif");
    EXPECT_EQ(board.Text1.fontSize(), 12);
    EXPECT_EQ(board.Command1.caption(), "Hide");
    EXPECT_EQ(board.controls().size(), 11u);
}

// For 65, binary 01000001, the second lamp from the left and the last one light.
TEST(EightLedBoard, ShowsTheBitsOfTheValueMostSignificantOnTheLeft) {
    struct Case {
        const char* text;
        const char* box;
        const char* lamps;
        std::vector<std::string> boxes;
    };
    // With -1 and -2 the box still shows the low eight bits, but one message appears and lamps are
    // left as they were. For -2 just the rightmost is set, to grey, and the other seven stay
    // white.
    const Case cases[] = {
        {" 65!", "$41", ".R.....R", {}},
        {" 0!", "$00", "........", {}},
        {" 255!", "$ff", "RRRRRRRR", {}},
        {"%10000001!", "$81", "R......R", {}},
        {"$80!", "$80", "R.......", {}},
        {"300!", "$2c", "..R.RR..", {}},  // 300 modulo 256 is 44
        {"256!", "$00", "........", {}},
        {"12", "12", "WWWWWWWW", {}},    // not taken without "!"
        {"-256!", "$00", "........", {}},  // the remainder is 0
        {"-1!", "$ff", "WWWWWWWW", {"[Error|exclamation|OK] -1 Input to latches incorrect"}},
        {"-2!", "$fe", "WWWWWWW.", {"[Error|exclamation|OK] -1 Input to latches incorrect"}},
        // The last value that fits a signed 32-bit number, and the first that does not: 0.
        {"2147483647!", "$ff", "RRRRRRRR", {}},
        {"2147483648!", "$00", "........", {"[Error!|exclamation|OK] HexBinBCDStr2Num :Strr = 2147483648"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedPlatform platform;
        // Each case needs a new board: lamps that a case leaves untouched must still be white, not
        // coloured by the case before.
        frmEIGHT_LEDS board(platform);
        board.Text1.setText(c.text);
        EXPECT_EQ(board.Text1.text(), c.box);
        EXPECT_EQ(Lamps(board), c.lamps);
        EXPECT_EQ(Boxes(platform), c.boxes);
    }
}

TEST(EightLedBoard, TypedTextIsTakenOnceItsExclamationMarkIsTyped) {
    ScriptedPlatform platform;
    frmEIGHT_LEDS board(platform);
    board.Text1.setText(" 255!");
    // Typed keys are added after the "$ff" already in the box, and without the mark the lamps keep
    // showing 255.
    for (char c : std::string("12")) board.Text1.typeKey(c);
    EXPECT_EQ(board.Text1.text(), "$ff12");
    EXPECT_EQ(Lamps(board), "RRRRRRRR");
    board.Text1.setText("12");
    // The mark completes "12!", and 12 is $0c, binary 00001100.
    board.Text1.typeKey('!');
    EXPECT_EQ(board.Text1.text(), "$0c");
    EXPECT_EQ(Lamps(board), "....RR..");
}

TEST(EightLedBoard, ItsOwnRewriteIsNotTakenAgain) {
    ScriptedPlatform platform;
    frmEIGHT_LEDS board(platform);
    int lampChanges = 0;
    // Connected before the first value, so the count covers it: eight changes, one for each lamp,
    // as all leave white.
    for (PictureBox& lamp : board.Picture1) lamp.changed.connect([&](Property) { ++lampChanges; });
    const auto before = board.Text1.revision();
    board.Text1.setText(" 65!");
    EXPECT_EQ(board.Text1.revision(), before + 2) << "the port text, then '$41' once";
    EXPECT_EQ(lampChanges, 8);
    // This equals what the box already shows and has no mark, so no lamp may be set again.
    board.Text1.setText("$41");
    EXPECT_EQ(lampChanges, 8);
}

TEST(EightLedBoard, HideButtonHidesAndKeepsTheLamps) {
    ScriptedPlatform platform;
    frmEIGHT_LEDS board(platform);
    int hides = 0;
    board.hiddenByHideButton.connect([&] { ++hides; });
    board.show();
    board.Text1.setText(" 65!");
    board.Command1.click();
    EXPECT_FALSE(board.visible());
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(Lamps(board), ".R.....R");
    // A hidden board still takes values, so its lamps are up to date when it is shown again.
    board.Text1.setText(" 1!");
    EXPECT_EQ(Lamps(board), ".......R");
}

}  // namespace
}  // namespace hc11::test
