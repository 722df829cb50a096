// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "tests/boards/BoardProbes.h"
#include "boards/KPAD7SEG/frmKPAD_7SEGS.h"

namespace hc11::test {
namespace {

// Checks the keypad and seven-segment board through its own controls, over a scripted platform
// that supplies time and collects message boxes. Text ending in "!" in the latch box sets the
// digit enables and the keypad columns. A key that is on copies its column to its row, and the
// four rows make up the hexadecimal DataOut text. Segment data waits in its own box until an
// enable goes from 0 to 1, which draws the digit. The fixture wraps these boxes and levels in
// short helpers and records focus moves; several table-driven tests build a new board per row, so
// no latch or key carries over.
constexpr int kHash = 10;  // the "#" key
constexpr int kStar = 11;  // the "*" key

class KeypadBoard : public ::testing::Test {
protected:
    // Declared before the board, which is constructed from it, so that it exists first and is
    // destroyed last.
    ScriptedPlatform platform;
    frmKPAD_7SEGS board{platform};
    std::vector<std::string> focused;  // names of the controls the board gave the focus to

    void SetUp() override {
        board.focusRequested.connect([this](Control& c) { focused.push_back(c.name()); });
    }
    TextBox& latch() { return board.TxtInput[0]; }
    TextBox& dataIn() { return board.TxtInput[1]; }
    const std::string& dataOut() const { return board.TxtInput[2].text(); }
    // Index 0 comes first in these strings. Enable 0 is bit 0, so $01 reads "1000", reversed
    // against the binary number; column 0 is bit 6, so $40 reads "100" in columns(), in the
    // number's own order.
    std::string enables() const { return Levels(board.SevSegEnable); }
    std::string columns() const { return Levels(board.BitIn); }
    std::string rows() const { return Levels(board.BitOut); }
    std::string digit(int d) const { return Printed(board.Picture2[static_cast<std::size_t>(d)]); }
    // The handler takes the key by reference and may change it. The return value is what the
    // handler left there, 0 when the key was swallowed.
    int typeOnKey(int focusedKey, char c) {
        // Where char is signed, a character above 127 would otherwise become a negative key code.
        int key = static_cast<unsigned char>(c);
        board.keyb_KeyPress(focusedKey, key);
        return key;
    }
    // Sends one key at a time, so the box reacts to each intermediate text, while setText() hands
    // over the finished text in one change.
    void typeInto(TextBox& box, std::string_view text) {
        for (char c : text) box.typeKey(static_cast<unsigned char>(c));
    }
    // Counts the redraws of each digit from now on.
    std::array<int, 4>& countRedraws() {
        // Each call connects four more listeners, so call this once per test; a second call would
        // count every redraw twice.
        for (std::size_t d = 0; d < 4; ++d) {
            // d is captured by value because the loop variable is gone by the time a digit
            // changes. Changes of other properties, such as colours, are not counted.
            board.Picture2[d].changed.connect([this, d](Property p) { if (p == Property::Text) ++redraws_[d]; });
        }
        // Returned by reference: the listeners go on adding to this array, and a test can reset
        // the counts in place.
        return redraws_;
    }

private:
    std::array<int, 4> redraws_{};
};

// With no key on, all four rows are high, which gives $0f. The row boxes are disabled because
// their levels are results of the keys and columns, and an interval of 0 means the timer does not
// tick.
TEST_F(KeypadBoard, StartsWithAllRowsHighAndLocked) {
    EXPECT_EQ(dataOut(), "$0f");
    EXPECT_EQ(rows(), "1111");
    for (const CheckBox& row : board.BitOut) EXPECT_FALSE(row.enabled()) << row.name();
    EXPECT_EQ(columns(), "000");
    EXPECT_EQ(enables(), "0000");
    for (int k = 0; k < frmKPAD_7SEGS::kKeyCount; ++k) EXPECT_FALSE(board.keyOn(k));
    EXPECT_EQ(board.activeKey(), 0);
    EXPECT_EQ(board.Timer1.interval(), 0);
    EXPECT_FALSE(board.Timer1.ticking());
    EXPECT_FALSE(board.visible());
    EXPECT_EQ(board.caption(), "Keyboard and 7 Seg Leds");
    for (int d = 0; d < 4; ++d) EXPECT_EQ(digit(d), "");
    EXPECT_TRUE(platform.shown().empty());
}

TEST_F(KeypadBoard, RegistersEveryControlOnceUnderItsName) {
    // A multiset keeps duplicates, so a control registered twice fails the comparison; a plain set
    // would hide it. The list comes to 39 names: 9 single controls and 30 array elements.
    std::multiset<std::string> names;
    for (const Control* c : board.controls()) names.insert(c->name());
    std::vector<std::string> expected{"keypad1", "framLEDS", "Label1", "Label2", "Label3", "Label4",
                                      "SevSegVal", "Command1", "Timer1"};
    for (int i = 0; i < 12; ++i) expected.push_back("keyb(" + std::to_string(i) + ")");
    for (int i = 0; i < 3; ++i) expected.push_back("BitIn(" + std::to_string(i) + ")");
    for (int i = 0; i < 4; ++i) {
        for (const char* array : {"BitOut", "Picture2", "SevSegEnable"}) expected.push_back(std::string(array) + "(" + std::to_string(i) + ")");
    }
    for (int i = 0; i < 3; ++i) expected.push_back("TxtInput(" + std::to_string(i) + ")");
    EXPECT_EQ(names, std::multiset<std::string>(expected.begin(), expected.end()));
}

// The keys checked fit a grid of left = 8 + 72 * column and top = 64 * row. Key 5 in row 1, column
// 1 gives 80 and 64; "#" in row 3, column 0 gives 8 and 192. The digits run the other way: index 0
// is at 504 and index 3 at 264, 80 units per place.
TEST_F(KeypadBoard, LayoutIsInWindowUnitsWithFramedControlsOffsetByTheirFrame) {
    const struct {
        const Control& control;
        Geometry expected;
    } cases[] = {
        {board, {6, 185, 604, 297}},
        {board.keyb[5], {80, 64, 56, 48}},      // row 1, column 1
        {board.keyb[0], {80, 192, 56, 48}},     // row 3, column 1
        {board.keyb[kHash], {8, 192, 56, 48}},  // row 3, column 0
        {board.BitIn[2], {168, 240, 40, 48}},
        {board.BitOut[3], {224, 200, 40, 48}},
        {board.Picture2[0], {504, 0, 80, 144}},  // units: right-most, in the digits frame
        {board.Picture2[3], {264, 0, 80, 144}},
        {board.SevSegEnable[0], {536, 168, 56, 48}},
        {board.Label1, {280, 152, 288, 16}},
        {board.TxtInput[2], {496, 256, 48, 48}},
        {board.Command1, {552, 256, 48, 48}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.control.geometry(), c.expected) << c.control.name();
    EXPECT_EQ(board.backColour(), 0x00808000);
    EXPECT_EQ(board.keypad1.backColour(), 0x00FF0000);
    EXPECT_EQ(board.keyb[7].backColour(), 0x00800000);
    EXPECT_EQ(board.Picture2[1].backColour(), 0x00FFFFFF);
    EXPECT_EQ(board.Picture2[1].foreColour(), 0x00000080);
    EXPECT_EQ(board.Label1.backColour(), 0x0000FFFF);
    EXPECT_EQ(board.fontName(), "Fixedsys");
    EXPECT_EQ(board.Picture2[2].fontSize(), 9);
    EXPECT_EQ(board.keyb[kHash].caption(), "#");
    EXPECT_EQ(board.keyb[kStar].caption(), "*");
    EXPECT_EQ(board.Label4.caption(), " DataOut");
}

// Row r is bit r of DataOut, and columns 0, 1 and 2 are latch bits 6, 5 and 4. For key 5, $70
// holds all columns high and gives $0f; $50 clears bit 5, so column 1 goes low, row 1 follows and
// $0f becomes $0d.
TEST_F(KeypadBoard, KeyThatIsOnDrivesItsRowWithItsColumn) {
    struct Case {
        const char* latchBefore;
        int key;
        const char* outWithKey;
        const char* latchAfter;
        const char* outAfter;
    };
    const Case cases[] = {
        {"$70!", 5, "$0f", "$50!", "$0d"},  // column 1 low pulls row 1 low
        {"$00!", 1, "$0e", "$40!", "$0f"},  // row 0 follows column 0 back up
        {"$00!", 0, "$07", "$20!", "$0f"},  // key 0: row 3, column 1
        {"$00!", kHash, "$07", "$30!", "$07"},  // column 0 stays low; other columns do not matter
        {"$70!", kStar, "$0f", "$60!", "$07"},  // "*": row 3, column 2 (bit 4)
        {"$00!", 9, "$0b", "$10!", "$0f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latchBefore) + " key " + std::to_string(c.key));
        // Built anew so that each case starts with no key on; a click while another key is on
        // would only turn that key off.
        frmKPAD_7SEGS fresh(platform);
        fresh.TxtInput[0].setText(c.latchBefore);
        fresh.keyb_Click(c.key);
        EXPECT_TRUE(fresh.keyOn(c.key));
        EXPECT_EQ(fresh.TxtInput[2].text(), c.outWithKey);
        // The key stays on while the latch changes, so this shows the row following its column
        // without another click.
        fresh.TxtInput[0].setText(c.latchAfter);
        EXPECT_EQ(fresh.TxtInput[2].text(), c.outAfter);
        // The second click releases the row whatever its column does: for "#" column 0 is still
        // low here, yet DataOut goes from $07 to $0f.
        fresh.keyb_Click(c.key);
        EXPECT_EQ(fresh.TxtInput[2].text(), "$0f") << "a key turned off drives its row high";
    }
}

// Moving from one key to another takes two clicks. The first clears the key that is on, wherever
// the click lands, and the second turns on the key clicked.
TEST_F(KeypadBoard, OnlyOneKeyIsOnAndTheNextClickTurnsItOff) {
    board.keyb_Click(5);
    EXPECT_EQ(dataOut(), "$0d");  // all columns low
    board.keyb_Click(8);
    EXPECT_FALSE(board.keyOn(5));
    EXPECT_FALSE(board.keyOn(8)) << "the click on 8 only turned 5 off";
    EXPECT_EQ(dataOut(), "$0f");
    board.keyb_Click(8);
    EXPECT_TRUE(board.keyOn(8));
    EXPECT_EQ(board.activeKey(), 8);
    EXPECT_EQ(dataOut(), "$0b");
}

// The key moves in by 5 units on each side, so its width and height shrink by 10 and its centre
// stays put. Turning it off must restore the exact resting geometry, or repeated clicks would make
// it drift.
TEST_F(KeypadBoard, PressedKeyShrinksAroundItsCentreAndComesBackExactly) {
    const Geometry rest = board.keyb[kStar].geometry();
    board.keyb_Click(kStar);
    EXPECT_EQ(board.keyb[kStar].geometry(), (Geometry{rest.left + 5, rest.top + 5, rest.width - 10, rest.height - 10}));
    EXPECT_NE(board.keyb[kStar].backColour(), board.keyb[0].backColour());
    board.keyb_Click(3);  // turns "*" off
    EXPECT_EQ(board.keyb[kStar].geometry(), rest);
    EXPECT_EQ(board.keyb[kStar].backColour(), board.keyb[0].backColour());
    EXPECT_EQ(board.keyb[3].geometry(), (Geometry{152, 0, 56, 48})) << "the key clicked stays as it was";
}

// The characters from "0" to ";" are consecutive codes, so the key index is the code less that of
// "0": ":" follows "9" and gives 10, ";" gives 11. The neighbours "/" and "<" test both ends of
// the range. The key code comes back as 0 even when no key matches.
TEST_F(KeypadBoard, TypedCharactersActOnTheirKeysAndMoveTheFocus) {
    struct Case {
        char typed;
        int focusedKey;
        int keyOn;               // -1: no key turns on
        const char* focusMovesTo;  // nullptr: focus stays
    };
    const Case cases[] = {
        {'0', 4, 0, "keyb(0)"},
        {'9', 4, 9, "keyb(9)"},
        {':', 4, kHash, "keyb(10)"},
        {';', 4, kStar, "keyb(11)"},
        {' ', 4, 4, nullptr},  // a blank acts on the key with the focus
        {' ', kStar, kStar, nullptr},
        {'A', 4, -1, nullptr},
        {'/', 4, -1, nullptr},  // just before "0"
        {'<', 4, -1, nullptr},  // just after ";"
        {'\r', 4, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "' on key " + std::to_string(c.focusedKey));
        frmKPAD_7SEGS fresh(platform);
        std::vector<std::string> moves;
        // Connected before the key press, since a focus request is reported when it is made and
        // not kept for later listeners.
        fresh.focusRequested.connect([&](Control& to) { moves.push_back(to.name()); });
        int key = static_cast<unsigned char>(c.typed);
        fresh.keyb_KeyPress(c.focusedKey, key);
        EXPECT_EQ(key, 0) << "the key is swallowed";
        for (int k = 0; k < frmKPAD_7SEGS::kKeyCount; ++k) EXPECT_EQ(fresh.keyOn(k), k == c.keyOn) << "key " << k;
        EXPECT_EQ(moves, c.focusMovesTo ? std::vector<std::string>{c.focusMovesTo} : std::vector<std::string>{});
    }
}

// The focus moves to the typed key even though the press only turns key 5 off. That is why the
// blank that follows, acting on the focused key, turns "#" on.
TEST_F(KeypadBoard, TypingWhileAKeyIsOnTurnsThatKeyOff) {
    typeOnKey(0, '5');
    ASSERT_TRUE(board.keyOn(5));
    EXPECT_EQ(typeOnKey(5, 'A'), 0);
    EXPECT_TRUE(board.keyOn(5)) << "a character that names no key does nothing";
    typeOnKey(5, ':');
    EXPECT_FALSE(board.keyOn(5));
    EXPECT_FALSE(board.keyOn(kHash));
    // activeKey() still names the key that was last on, so it does not tell whether a key is on
    // now; keyOn() does.
    EXPECT_EQ(board.activeKey(), 5);
    EXPECT_EQ(focused.back(), "keyb(10)");
    typeOnKey(kHash, ' ');
    EXPECT_TRUE(board.keyOn(kHash));
}

// Setting a column level asks for the focus only if the level really changes and the board is
// visible. The first change here happens while the board is hidden and must leave the list empty.
TEST_F(KeypadBoard, ColumnChangeReturnsTheFocusToTheActiveKeyOnlyWhileVisible) {
    board.keyb_Click(2);
    board.BitIn[0].setValue(1);
    EXPECT_TRUE(focused.empty()) << "hidden board";
    board.show();
    board.BitIn[0].setValue(0);
    EXPECT_EQ(focused, std::vector<std::string>{"keyb(2)"});
    board.BitIn[0].setValue(0);  // no change, no reaction
    EXPECT_EQ(focused.size(), 1u);
}

// A text taken is rewritten as $ and two hexadecimal digits. For "300!", 300 is $12c, so $2c
// remains: the low four bits 1100 set enables 2 and 3, and bit 5 sets column 1. The last row is 2
// to the power 32, which gives a message and zero latches.
TEST_F(KeypadBoard, LatchBoxSetsEnablesAndColumns) {
    struct Case {
        const char* text;
        const char* box;
        const char* enables;
        const char* columns;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"$41!", "$41", "1000", "100", {}},
        {" 65!", "$41", "1000", "100", {}},
        {"%1000001!", "$41", "1000", "100", {}},
        {"&h7f!", "$7f", "1111", "111", {}},
        {"$10!", "$10", "0000", "001", {}},  // bit 4 drives column 2
        {"$80!", "$80", "0000", "000", {}},  // bit 7 is ignored
        {"300!", "$2c", "0011", "010", {}},  // only the low eight bits reach the latches
        {"12", "12", "0000", "000", {}},     // not taken without "!"
        {"-1!", "$ff", "0000", "000", {"[Error|exclamation|OK] -1 Input to latches incorrect"}},
        {"4294967296!", "$00", "0000", "000", {"[Error!|exclamation|OK] HexBinBCDStr2Num :Strr = 4294967296"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A separate platform per row keeps the message boxes of one text out of the next
        // comparison.
        ScriptedPlatform own;
        frmKPAD_7SEGS fresh(own);
        fresh.TxtInput[0].setText(c.text);
        EXPECT_EQ(fresh.TxtInput[0].text(), c.box);
        EXPECT_EQ(Levels(fresh.SevSegEnable), c.enables);
        EXPECT_EQ(Levels(fresh.BitIn), c.columns);
        EXPECT_EQ(Boxes(own), c.boxes);
    }
}

// Bits are taken from the lowest up by division, and a remainder of -1 stops the work with a
// message. For -1 that happens at once, so every latch keeps its level from $7f. For -2 bit 0
// gives 0 and clears enable 0, then the next bit stops it. Both messages name -1, not the number
// typed.
TEST_F(KeypadBoard, NegativeLatchValueStopsAtItsFirstOddBit) {
    latch().setText("$7f!");
    latch().setText("-1!");
    EXPECT_EQ(enables(), "1111");
    EXPECT_EQ(columns(), "111");
    latch().setText("-2!");  // bit 0 is 0 and taken; bit 1 is the remainder -1
    EXPECT_EQ(enables(), "0111");
    EXPECT_EQ(columns(), "111");
    const std::vector<std::string> expected(2, "[Error|exclamation|OK] -1 Input to latches incorrect");
    EXPECT_EQ(Boxes(platform), expected);
}

// Digits alone change nothing, so a half-typed number never reaches the latches. With the "!" the
// text 12 is taken as $0c, whose bits 2 and 3 set enables 2 and 3.
TEST_F(KeypadBoard, BoxIsTakenWhenItsTextEndsInAnExclamationMark) {
    typeInto(latch(), "12");
    EXPECT_EQ(latch().text(), "12");
    EXPECT_EQ(enables(), "0000");
    typeInto(latch(), "!");
    EXPECT_EQ(latch().text(), "$0c");
    EXPECT_EQ(enables(), "0011");
    typeInto(board.TxtInput[2], "!");  // DataOut is only read
    EXPECT_EQ(dataOut(), "$0f!");
    EXPECT_EQ(rows(), "1111");
}

// Segment data and enable are separate steps: the data box only stores the byte, and a digit
// copies it when its enable rises. To load new data into the same digit, the enable must first go
// to 0 and then back to 1, as the last three writes do.
TEST_F(KeypadBoard, DigitLatchesSegmentDataOnARisingEdgeOnly) {
    std::array<int, 4>& redraws = countRedraws();
    dataIn().setText("$06!");
    EXPECT_EQ(dataIn().text(), "$06");
    EXPECT_EQ(board.portValue(1), 6);
    EXPECT_EQ(digit(0), "") << "data waits for a latch";
    latch().setText("$01!");
    EXPECT_EQ(digit(0), DecimalDigitArt(1));
    const int drawn = redraws[0];
    latch().setText("$01!");
    EXPECT_EQ(redraws[0], drawn) << "enable already 1: no edge";
    dataIn().setText("$7f!");
    latch().setText("$01!");
    // $7f is waiting in the data box, but the enable never left 1, so the digit still shows the
    // old 1.
    EXPECT_EQ(digit(0), DecimalDigitArt(1));
    latch().setText("$00!");
    EXPECT_EQ(digit(0), DecimalDigitArt(1)) << "a falling edge keeps the digit";
    latch().setText("$01!");
    EXPECT_EQ(digit(0), DecimalDigitArt(8));
    EXPECT_EQ(redraws[1] + redraws[2] + redraws[3], 0);
}

// A change made directly on the enable box latches just as one from the latch text does. 127 is
// $7f, all seven segments, which is the art of an 8.
TEST_F(KeypadBoard, EnableClickedByHandLatchesTheLeftMostDigit) {
    dataIn().setText(" 127!");
    board.SevSegEnable[3].setValue(1);
    EXPECT_EQ(digit(3), DecimalDigitArt(8));
    for (int d = 0; d < 3; ++d) EXPECT_EQ(digit(d), "");
}

// Unlike the latch box, the data box accepts negative numbers quietly and keeps the low byte: -1
// gives $ff, and -256 gives 0 because its low eight bits are all clear.
TEST_F(KeypadBoard, NegativeSegmentDataKeepsItsLowEightBitsWithoutAMessage) {
    dataIn().setText("-1!");
    EXPECT_EQ(dataIn().text(), "$ff");
    EXPECT_EQ(board.portValue(1), 255);
    board.SevSegEnable[2].setValue(1);
    EXPECT_EQ(digit(2), DigitArt(0xFF));
    dataIn().setText("-256!");
    EXPECT_EQ(board.portValue(1), 0);
    EXPECT_TRUE(platform.shown().empty());
}

TEST_F(KeypadBoard, DisplayTestCountsAndRedrawsOnlyChangedPositions) {
    std::array<int, 4>& redraws = countRedraws();
    const auto shownNumber = [&] {
        std::string out;
        // Goes from index 3 down to 0 so that the text reads as on the board, thousands first. A
        // digit that matches no decimal art adds nothing, which makes the text shorter than four
        // characters.
        for (int d = 3; d >= 0; --d) {
            for (int v = 0; v <= 9; ++v) if (digit(d) == DecimalDigitArt(v)) out += static_cast<char>('0' + v);
        }
        return out;
    };
    const auto tick = [&] {
        // Clears the array that the listeners write to, so the result covers this one tick: "..xx"
        // means that only tens and units were redrawn.
        redraws.fill(0);
        platform.yield();
        std::string drawn;
        for (int d = 3; d >= 0; --d) drawn += redraws[static_cast<std::size_t>(d)] ? 'x' : '.';
        return drawn;
    };
    board.SevSegVal_Click();
    EXPECT_EQ(board.Timer1.interval(), 10);
    EXPECT_TRUE(board.Timer1.ticking());
    // All four digits are drawn on the first tick because they were blank until then. From 0001 to
    // 0002 only the units change.
    EXPECT_EQ(tick(), "xxxx");
    EXPECT_EQ(shownNumber(), "0001");
    EXPECT_EQ(platform.elapsedMs(), 10);
    EXPECT_EQ(tick(), "...x");
    EXPECT_EQ(shownNumber(), "0002");
    // Seven ticks bring the count from 2 to 9, so the next one carries into the tens.
    for (int i = 3; i < 10; ++i) tick();
    EXPECT_EQ(tick(), "..xx");
    EXPECT_EQ(shownNumber(), "0010");
    while (board.testCounter() != 9999) tick();
    EXPECT_EQ(shownNumber(), "9999");
    EXPECT_EQ(tick(), "xxxx");
    EXPECT_EQ(shownNumber(), "0000");
    EXPECT_EQ(board.testCounter(), 0);
    tick();
    board.SevSegVal_Click();  // stop
    EXPECT_EQ(board.Timer1.interval(), 0);
    EXPECT_EQ(tick(), "....");
    EXPECT_EQ(shownNumber(), "0001");
    // Stopping sets the interval to 0 but keeps the counter, so the restart continues from 1 to 2.
    board.SevSegVal_Click();  // restart: the count goes on
    EXPECT_EQ(tick(), "...x");
    EXPECT_EQ(shownNumber(), "0002");
}

TEST_F(KeypadBoard, HideButtonHidesAndKeepsTheState) {
    int hides = 0;
    board.hiddenByHideButton.connect([&] { ++hides; });
    board.show();
    // Key 4 is in row 1, column 0. The latch value $01 leaves column 0 low, so row 1 is low and
    // DataOut is $0d; $40 later raises the column and the row with it.
    board.keyb_Click(4);
    dataIn().setText("$06!");
    latch().setText("$01!");
    board.Command1.click();
    EXPECT_FALSE(board.visible());
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(board.keyOn(4));
    EXPECT_EQ(digit(0), DecimalDigitArt(1));
    EXPECT_EQ(dataOut(), "$0d");
    latch().setText("$40!");  // a hidden board still takes port values: column 0 drives row 1
    EXPECT_EQ(dataOut(), "$0f");
}

TEST_F(KeypadBoard, FunctionKeysAskForTheMainWindow) {
    int wanted = 0;
    board.mainWindowWanted.connect([&] { ++wanted; });
    for (int code = frmKPAD_7SEGS::kKeyCodeF1; code <= frmKPAD_7SEGS::kKeyCodeF12; ++code) board.Board_KeyDown(code);
    EXPECT_EQ(wanted, 12);
    // The codes just outside F1 to F12 and an ordinary letter must not ask for the main window.
    for (int code : {frmKPAD_7SEGS::kKeyCodeF1 - 1, frmKPAD_7SEGS::kKeyCodeF12 + 1, int{'A'}}) board.Board_KeyDown(code);
    EXPECT_EQ(wanted, 12);
}

}  // namespace
}  // namespace hc11::test
