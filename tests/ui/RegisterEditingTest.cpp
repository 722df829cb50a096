// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

// Types into the register boxes and checks when the text becomes a register value and how the
// other boxes follow. Text1 holds binary, Text2 hex, Text3 the character and Text4 the carry. Keys
// that are digits for the box only change its text; Enter, Backspace, a blank or another character
// commits it, which stores the value and rewrites the boxes in their padded form. D shares its
// value with A and B, so a commit to one side must show on the other.
constexpr int kEnter = kKeyEnter;
constexpr int kBackspace = kKeyBackspace;

class RegisterEditingTest : public ::testing::Test {
protected:
    WindowRig rig;
    MainWindowParts& parts = rig.parts;

    // Empties the box as a person selecting its text and deleting it would, then types.
    static void typeInto(TextBox& box, std::string_view startText, const std::vector<int>& keys) {
        // The start text replaces what the box held and does not commit it. The caret then goes to
        // the end, so that typed digits are appended.
        box.userEdited(startText);
        box.setCaret(startText.size());
        for (int key : keys) box.typeKey(key);
    }
};

TEST_F(RegisterEditingTest, BinaryDigitsTypedIntoBThenEnterCommitTheValue) {
    // A gets a value of its own so that D can be checked: 0x12 as the high byte and the committed
    // 0x05 as the low byte make 0x1205.
    rig.setReg(kRegA, 0x12);
    rig.setReg(kRegB, 0x77);
    typeInto(parts.Text1[IndexOf(kRegB)], "", {'1', '0', '1'});
    EXPECT_EQ(parts.Text1[IndexOf(kRegB)].text(), "101") << "digits are typed as usual";
    EXPECT_EQ(rig.machine().reg(kRegB), 0x77) << "nothing stored before the commit";
    parts.Text1[IndexOf(kRegB)].typeKey(kEnter);

    EXPECT_EQ(rig.machine().reg(kRegB), 5);
    EXPECT_EQ(parts.Text1[IndexOf(kRegB)].text(), "0000 0101");
    EXPECT_EQ(parts.Text2[IndexOf(kRegB)].text(), "05");
    // The character box holds the single character whose code is 5, not the digit 5.
    EXPECT_EQ(parts.Text3[IndexOf(kRegB)].text(), std::string(1, '\x05'));
    EXPECT_EQ(rig.machine().reg(kRegD), 0x1205);
    EXPECT_EQ(parts.Text2[IndexOf(kRegD)].text(), "1205") << "D follows its accumulators";
    EXPECT_EQ(parts.Text1[IndexOf(kRegD)].text(), "0001 0010 0000 0101");
}

// Each row: the register, which box, its text before the keys, the keys, then the box's
// text, the other box's text and the register's value afterwards.
struct KeyCase {
    const char* what;
    Register reg;
    // True types into the hex box and watches the binary one; false does the reverse.
    bool hexBox;
    std::string_view start;
    std::vector<int> keys;
    std::string_view boxAfter;
    std::string_view otherBoxAfter;
    // A negative value marks a case without a commit: the register must keep its old value, and
    // otherBoxAfter is not compared.
    std::int32_t value;
};

TEST_F(RegisterEditingTest, KeysAcceptLowerCaseOrSwallowAndCommit) {
    // Surplus digits are dropped from the left: "123" keeps "23", which is 2 * 16 + 3 = 35. Short
    // text is padded: "a" becomes "0a". In binary the blanks are removed before counting, so "1
    // 0000 0001" has nine digits and loses its leading 1. A character that is no digit counts as 0
    // but keeps its place, as "1x1" becoming 101, or 5, shows.
    const KeyCase cases[] = {
        {"capital hex digit inserted small", kRegA, true, "", {'A'}, "a", "", -1},
        {"a letter past f commits", kRegA, true, "", {'A', 'g'}, "0a", "0000 1010", 10},
        {"Backspace commits instead of deleting", kRegA, true, "3", {kBackspace}, "03", "0000 0011", 3},
        {"a blank commits", kRegA, true, "7f", {' '}, "7f", "0111 1111", 127},
        {"the right-most two digits count", kRegA, true, "123", {kEnter}, "23", "0010 0011", 35},
        {"an empty box commits as 00", kRegA, true, "", {kEnter}, "00", "0000 0000", 0},
        {"one digit is padded", kRegA, true, "1", {kEnter}, "01", "0000 0001", 1},
        {"16-bit: the right-most four digits", kRegX, true, "abcde", {kEnter}, "bcde", "1011 1100 1101 1110", 0xbcde},
        {"16-bit: the largest value", kRegY, true, "ffff", {kEnter}, "ffff", "1111 1111 1111 1111", 0xffff},
        {"pasted text other than digits counts 0", kRegA, true, "z9", {kEnter}, "09", "0000 1001", 9},
        {"binary: blanks go first", kRegA, false, "1 1", {kEnter}, "0000 0011", "03", 3},
        {"binary: a 2 commits", kRegB, false, "11", {'2'}, "0000 0011", "03", 3},
        {"binary: the right-most eight digits", kRegB, false, "1 0000 0001", {kEnter}, "0000 0001", "01", 1},
        {"binary: all ones fill the width", kRegB, false, "1111 1111", {kEnter}, "1111 1111", "ff", 255},
        {"binary: anything but 1 is a 0 bit", kRegB, false, "1x1", {kEnter}, "0000 0101", "05", 5},
        {"binary: 16-bit", kRegSP, false, "1 0000 0000 0000 0001", {kEnter}, "0000 0000 0000 0001", "0001", 1},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one rig, so the register is reset each time. 0x42 is no case's result,
        // so a missing commit can't pass unnoticed.
        rig.setReg(c.reg, 0x42);
        TextBox& box = c.hexBox ? parts.Text2[static_cast<std::size_t>(c.reg)] : parts.Text1[static_cast<std::size_t>(c.reg)];
        TextBox& other = c.hexBox ? parts.Text1[static_cast<std::size_t>(c.reg)] : parts.Text2[static_cast<std::size_t>(c.reg)];
        typeInto(box, c.start, c.keys);
        EXPECT_EQ(box.text(), c.boxAfter);
        if (c.value < 0) {
            EXPECT_EQ(rig.machine().reg(c.reg), 0x42) << "not committed";
            continue;
        }
        EXPECT_EQ(other.text(), c.otherBoxAfter);
        EXPECT_EQ(rig.machine().reg(c.reg), c.value);
    }
}

TEST_F(RegisterEditingTest, CommittingTheCcrRefreshesTheFlags) {
    // Starting from zero means that any flag found set afterwards came from the commit.
    rig.setReg(kRegCCR, 0);
    typeInto(parts.Text1[IndexOf(kRegCCR)], "0000 1001", {kEnter});
    // 1001 in binary is 8 + 1: bit 3 is N and bit 0 is C, while Z, bit 2, stays clear.
    EXPECT_EQ(rig.machine().reg(kRegCCR), 9);
    EXPECT_TRUE(rig.machine().isSet(kFlagN));
    EXPECT_TRUE(rig.machine().isSet(kFlagC));
    EXPECT_FALSE(rig.machine().isSet(kFlagZ));
    EXPECT_EQ(parts.Text4[0].text(), "1") << "the carry boxes show C";
    EXPECT_EQ(parts.Text2[IndexOf(kRegCCR)].text(), "09");
}

TEST_F(RegisterEditingTest, DSplitsIntoAAndB) {
    // The high byte 0x41 goes to A and the low byte 0x42 to B; their boxes must be rewritten too,
    // though nothing was typed there.
    typeInto(parts.Text2[IndexOf(kRegD)], "4142", {kEnter});
    EXPECT_EQ(rig.machine().reg(kRegA), 0x41);
    EXPECT_EQ(rig.machine().reg(kRegB), 0x42);
    EXPECT_EQ(parts.Text2[IndexOf(kRegA)].text(), "41");
    EXPECT_EQ(parts.Text3[IndexOf(kRegA)].text(), "A");
    EXPECT_EQ(parts.Text1[IndexOf(kRegB)].text(), "0100 0010");
}

TEST_F(RegisterEditingTest, CommitHexSetsARegisterAsTheBoxWould) {
    // Three digits for a 16-bit register are padded on the left to 01f0.
    parts.registerEditing.commitHex(kRegX, "1f0");
    EXPECT_EQ(rig.machine().reg(kRegX), 0x01f0);
    EXPECT_EQ(parts.Text2[IndexOf(kRegX)].text(), "01f0");
    // The $ is not read as a prefix; it merely falls outside the two characters kept for an 8-bit
    // register.
    parts.registerEditing.commitHex(kRegA, "$41");
    EXPECT_EQ(rig.machine().reg(kRegA), 0x41) << "the right-most two characters";
    parts.registerEditing.commitBinary(kRegB, "1010");
    EXPECT_EQ(rig.machine().reg(kRegB), 10);
    // kRegisterCount is one past the last valid number, so this tries the upper bound, as kRegNone
    // does for no register at all.
    parts.registerEditing.commitHex(RegisterNumbered(kRegisterCount), "12");
    parts.registerEditing.commitHex(kRegNone, "12");  // no such register: nothing happens
    EXPECT_EQ(rig.machine().reg(kRegB), 10);
}

TEST_F(RegisterEditingTest, CharacterAndCarryBoxesChangeNoRegister) {
    rig.setReg(kRegA, 0x41);
    // Unlike the binary and hex boxes, these two take keys without ever storing a value.
    parts.Text3[IndexOf(kRegA)].typeKey('Z');
    parts.Text4[IndexOf(kRegA)].typeKey('7');
    EXPECT_EQ(rig.machine().reg(kRegA), 0x41);
    // Changing the register rewrites its boxes; 0x42 is the code of B, which replaces the typed
    // text.
    rig.setReg(kRegA, 0x42);
    EXPECT_EQ(parts.Text3[IndexOf(kRegA)].text(), "B") << "the next refresh overwrites what was typed";
}

}  // namespace
}  // namespace hc11::test
