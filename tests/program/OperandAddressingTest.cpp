// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/OperandAddressing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "machine/OperandEntry.h"
#include "program/SymbolTables.h"
#include "tests/support/BoxDescription.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/rig/WindowRig.h"

namespace hc11 {
namespace {

using test::Describe;
using test::ShownBox;
using test::WindowRig;

// --- boxes, compared as one readable text each ---

const std::string kImm8 =
    Describe("Imm Value must be <= $ff  Will use 0", "Error!", MsgIcon::Exclamation, MsgButtons::OK);
// Expected for 16-bit immediate operands above $ffff or below zero.
const std::string kImm16 = Describe("Imm Value/Direct Address/Indexed Offset must be <= $ffff  Will use 0", "Error!",
                                    MsgIcon::Exclamation, MsgButtons::OK);
// Expected for direct addresses and for index offsets outside 0 to $ff, whatever the width of the
// access.
const std::string kDirect = Describe("Direct Address/Indexed Offset must be <= $ff  Will use 0", "Error!",
                                     MsgIcon::Exclamation, MsgButtons::OK);
// Expected for an extended address outside the RAM, and also when an index register plus a valid
// offset leads outside it.
const std::string kExtended =
    Describe("Extended address > $1ff", "Error with extended addressing!", MsgIcon::Exclamation, MsgButtons::OK);
// Expected for a store in immediate mode, in place of any range message.
const std::string kGotcha =
    Describe("Can't use Immediate mode for store.", "Gotcha", MsgIcon::None, MsgButtons::OKCancel);

// The number is passed as the box prints it, with a blank where a minus sign would stand: " 6" but
// "-1".
std::string IllegalMode(const std::string& number) {
    return Describe("Error, illegal address mode in GetOPerand2 : " + number, "", MsgIcon::None, MsgButtons::OK);
}
// Expected when a mode other than target names an equate row that does not exist.
std::string DataNotFound(const std::string& name) {
    return Describe("Data Label " + name + " as indexed not found", "Error", MsgIcon::None, MsgButtons::OKCancel);
}
// The counterpart for target mode, whose symbol index is a row of the address labels.
std::string AddressNotFound(const std::string& name) {
    return Describe("Address Label " + name + " as indexed not found", "Error", MsgIcon::None, MsgButtons::OKCancel);
}

using Boxes = std::vector<std::string>;

// An operand question answered from a script, remembering how it was asked.
class FakeEntry : public OperandEntry {
public:
    // Taken from the front, one for each question.
    std::deque<OperandAnswer> answers;
    std::vector<std::pair<AddressingMode, int>> asked;  // mode, width

    // The question is recorded before the script is consulted, so an unexpected one shows up in
    // the record even when no answer is queued; it then gets a default answer.
    OperandAnswer obtainOperand(AddressingMode mode, int width) override {
        asked.emplace_back(mode, width);
        if (answers.empty()) return {};
        OperandAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::int32_t confirmOrigin(std::int32_t value) override { return value; }
};

// What a fetch returned, together with the operand, text and symbol index as the fetch left them,
// since it takes those three by reference and may replace them.
struct Outcome {
    std::int32_t result;
    std::int32_t operand;
    std::string text;
    int symbol;
};

// Drives the operand fetch through one rig and records what can be seen from outside: message
// boxes, RAM cells and the addresses announced to the port hooks. A test goes through get or load
// and compares the returned outcome with those records. Boxes and port records pile up over the
// calls of a test until it clears them.
class OperandAddressingTest : public testing::Test {
protected:
    WindowRig rig;
    std::vector<int> portWrites;
    std::vector<int> portReads;

    OperandAddressingTest() {
        rig.machine().watchPorts(0, kLastAddress);  // these hooks hear every address
        // Addresses are recorded in the order the hook hears them, so a word access leaves two
        // entries.
        rig.machine().onPortWritten = [this](int a) { portWrites.push_back(a); };
        rig.machine().onPortRead = [this](int a) { portReads.push_back(a); };
    }

    // The parameters are copies that the fetch may rewrite; the outcome is built from them
    // afterwards, and the caller's own values stay as they were.
    Outcome get(bool store, std::int32_t operand, AddressingMode mode, std::int32_t storeValue, int width, std::string text = "",
                int symbol = -1) {
        const std::int32_t result =
            rig.fetch(store, operand, mode, storeValue, text, symbol, width);
        return Outcome{result, operand, text, symbol};
    }
    // A load has no value to store, so 0 is passed in its place.
    Outcome load(std::int32_t operand, AddressingMode mode, int width, std::string text = "", int symbol = -1) {
        return get(false, operand, mode, 0, width, std::move(text), symbol);
    }

    // Renders the boxes shown since the last clearShown, oldest first, so a comparison covers
    // their number, order, texts, icons and buttons.
    Boxes shown() const {
        Boxes boxes;
        for (const ShownBox& b : rig.platform.shown()) boxes.push_back(Describe(b));
        return boxes;
    }

    // A copy of the RAM from address 0 up to and including the last one, taken before and after a
    // refused access to show that no cell changed.
    std::vector<int> ramImage() const {
        std::vector<int> image;
        for (int a = 0; a <= kLastAddress; ++a) image.push_back(rig.parts.machine.ram(a));
        return image;
    }

    // Every cell a distinct-enough byte, so a wrong address reads a wrong value.
    void fillRam() {
        for (int a = 0; a <= kLastAddress; ++a) rig.machine().writeRam(a, Pattern(a));
    }
    // Since 7 is odd, 256 neighbouring addresses get 256 different bytes, after which the pattern
    // repeats. Address 0 holds 3, address 1 holds 10, and address 0x1FF holds 3580 & 0xFF = 0xFC.
    static int Pattern(int address) { return (address * 7 + 3) & 0xFF; }
    // The high byte lies at the lower address, so the word at 0 is 3 * 256 + 10 = 0x030A.
    static std::int32_t PatternWord(int address) { return Pattern(address) * 256 + Pattern(address + 1); }
};

// ---------------------------------------------------------------------------------------
// Range checks

TEST_F(OperandAddressingTest, RangeChecksAtTheirBoundaries) {
    struct Case {
        AddressingMode mode;
        int width;
        std::int32_t operand;
        // Empty when the operand is accepted and no box may appear.
        std::optional<std::string> message;
        std::int32_t result;  // when accepted
    };
    // The cells on both sides of $100 and at the top of the RAM get different bytes, so a word
    // shows which two cells it came from: $FF gives 0x3344 and $1FE gives 0x5566.
    rig.machine().writeRam(0x000, 0x11);
    rig.machine().writeRam(0x001, 0x22);
    rig.machine().writeRam(0x0FF, 0x33);
    rig.machine().writeRam(0x100, 0x44);
    rig.machine().writeRam(0x1FE, 0x55);
    rig.machine().writeRam(0x1FF, 0x66);
    // With X at $100, the largest byte offset $FF reaches exactly the last address $1FF, while a
    // word has to stop at offset $FE.
    rig.setReg(kRegX, 0x100);
    rig.setReg(kRegY, 0x0FF);
    const Case cases[] = {
        // immediate
        {kModeImmediate, 8, 0, {}, 0},
        {kModeImmediate, 8, 0xFF, {}, 0xFF},
        {kModeImmediate, 8, 0x100, kImm8, 0},
        {kModeImmediate, 8, -1, kImm8, 0},
        {kModeImmediate, 16, 0x100, {}, 0x100},
        {kModeImmediate, 16, 0xFFFF, {}, 0xFFFF},
        {kModeImmediate, 16, 0x10000, kImm16, 0},
        {kModeImmediate, 16, -1, kImm16, 0},
        // direct
        {kModeDirect, 8, 0, {}, 0x11},
        {kModeDirect, 8, 0xFF, {}, 0x33},
        {kModeDirect, 16, 0xFF, {}, 0x3344},
        {kModeDirect, 8, 0x100, kDirect, 0},
        {kModeDirect, 16, 0x100, kDirect, 0},
        {kModeDirect, 8, -1, kDirect, 0},
        // extended: a word needs two bytes, so $1FF is for bytes only
        {kModeExtended, 16, 0, {}, 0x1122},
        {kModeExtended, 8, 0x100, {}, 0x44},
        {kModeExtended, 8, 0x1FE, {}, 0x55},
        {kModeExtended, 16, 0x1FE, {}, 0x5566},
        {kModeExtended, 8, 0x1FF, {}, 0x66},
        {kModeExtended, 16, 0x1FF, kExtended, 0},
        {kModeExtended, 8, 0x200, kExtended, 0},
        {kModeExtended, 16, 0x200, kExtended, 0},
        {kModeExtended, 8, -1, kExtended, 0},
        {kModeExtended, 16, -1, kExtended, 0},
        // X indexed (X = $100)
        {kModeIndexedX, 8, 0, {}, 0x44},
        {kModeIndexedX, 8, 0xFF, {}, 0x66},
        {kModeIndexedX, 16, 0xFE, {}, 0x5566},
        {kModeIndexedX, 8, 0x100, kDirect, 0},
        {kModeIndexedX, 8, -1, kDirect, 0},
        // Y indexed (Y = $FF)
        {kModeIndexedY, 8, 0, {}, 0x33},
        {kModeIndexedY, 8, 1, {}, 0x44},
        {kModeIndexedY, 16, 0, {}, 0x3344},
        {kModeIndexedY, 16, 0x100, kDirect, 0},
        {kModeIndexedY, 8, -1, kDirect, 0},
        // targets are never checked
        {kModeTarget, 8, 0x10000, {}, 0x10000},
        {kModeTarget, 8, -5, {}, -5},
        {kModeTarget, 16, 300, {}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " width " << c.width << " operand " << c.operand);
        rig.platform.clearShown();
        const Outcome o = load(c.operand, c.mode, c.width, "", -1);
        EXPECT_EQ(shown(), c.message ? Boxes{*c.message} : Boxes{});
        EXPECT_EQ(o.result, c.result);
        // A refused operand comes back as 0, so the caller is not left with the value that failed
        // the check.
        EXPECT_EQ(o.operand, c.message ? 0 : c.operand);
        EXPECT_EQ(o.text, "");
        EXPECT_EQ(o.symbol, -1);
    }
}

// A read hook can change the cell about to be read, as the keypad test shows, so a refused read
// must not call it. The boxes are not cleared between the three loads and are compared together,
// in order.
TEST_F(OperandAddressingTest, RefusedReadTouchesNoPort) {
    rig.setReg(kRegX, 0x1F2);
    // This address is 0x2F2, past the last one.
    load(0x1F2 + 0x100, kModeExtended, 8);
    // The same number would be a valid extended address, but direct mode ends at $ff.
    load(0x1F2, kModeDirect, 8);
    load(0x100, kModeIndexedX, 8);
    EXPECT_EQ(shown(), (Boxes{kExtended, kDirect, kDirect}));
    EXPECT_TRUE(portReads.empty());
}

// ---------------------------------------------------------------------------------------
// Illegal modes and immediate stores

TEST_F(OperandAddressingTest, IllegalModesAreRefusedBeforeAnythingElse) {
    struct Case {
        AddressingMode mode;
        bool store;
        std::int32_t operand;
        int symbol;
        const char* number;
    };
    // The illegal mode wins over whatever else could go wrong: symbol -8888 would bring up a "not
    // found" box, and kNoOperand would ask a question, yet a single box about the mode is
    // expected.
    const Case cases[] = {
        {ModeNumbered(6), false, 0x20, -1, " 6"},
        {ModeNumbered(-1), false, 0x20, -1, "-1"},
        {ModeNumbered(7), false, 0x20, -1, " 7"},
        {ModeNumbered(6), true, 0x20, -1, " 6"},
        {ModeNumbered(-1), true, 0x20, -1, "-1"},
        // no symbol lookup and no question either
        {ModeNumbered(6), false, 0x20, -8888, " 6"},
        {ModeNumbered(-1), false, kNoOperand, -1, "-1"},
        {ModeNumbered(6), true, kNoOperand, -1, " 6"},
    };
    FakeEntry entry;
    // The entry is local to this test while the rig outlives it, so the pointer is set back to
    // null before the test ends.
    rig.questions = &entry;
    const std::vector<int> ramBefore = ramImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.store ? " store" : " load") << " operand "
                                        << c.operand << " symbol " << c.symbol);
        rig.platform.clearShown();
        const std::string flags = rig.machine().FlagsString();
        const Outcome o = get(c.store, c.operand, c.mode, 0x42, 8, "NAME", c.symbol);
        EXPECT_EQ(shown(), Boxes{IllegalMode(c.number)});
        EXPECT_EQ(o.result, 0);
        // The store cases carry 0x42, which as a completed store would have written RAM and set
        // the flags anew.
        EXPECT_EQ(rig.machine().FlagsString(), flags);
    }
    EXPECT_TRUE(entry.asked.empty());
    EXPECT_EQ(ramImage(), ramBefore);
    EXPECT_TRUE(portWrites.empty());
    rig.questions = nullptr;
}

// The refusal has to come before the symbol lookup, the question and the range check. The operands
// tempt each of them: 0x100 is too large for a byte, kNoOperand is unknown, and symbol 3 names a
// row in a table that has none.
TEST_F(OperandAddressingTest, ImmediateStoreIsRefusedAndChangesNothing) {
    FakeEntry entry;
    rig.questions = &entry;
    rig.machine().SetFlag(kFlagS);
    rig.setFlags("NzVcH");
    // The condition codes are compared in three forms, the text in the register's box, the
    // register value and the flags string, so a change in any one of them is caught.
    const std::string ccrText = rig.parts.Text1[IndexOf(kRegCCR)].text();
    const std::int32_t ccr = rig.machine().reg(kRegCCR);
    const std::vector<int> ramBefore = ramImage();
    for (int width : {8, 16}) {
        for (std::int32_t operand : {0x20, 0x100, kNoOperand}) {
            SCOPED_TRACE(testing::Message() << "width " << width << " operand " << operand);
            rig.platform.clearShown();
            const Outcome o = get(true, operand, kModeImmediate, 0, width, "", operand == 0x20 ? -1 : 3);
            EXPECT_EQ(shown(), Boxes{kGotcha});
            EXPECT_EQ(o.result, 0);
        }
    }
    EXPECT_TRUE(entry.asked.empty());
    EXPECT_EQ(ramImage(), ramBefore);
    EXPECT_TRUE(portWrites.empty());
    EXPECT_EQ(rig.parts.Text1[IndexOf(kRegCCR)].text(), ccrText);
    EXPECT_EQ(rig.machine().reg(kRegCCR), ccr);
    // A capital letter means the flag is set. S, set on its own above, is not among the letters
    // given to setFlags and has to survive as well.
    EXPECT_EQ(rig.machine().FlagsString(), "SxHiNzVc");
    rig.questions = nullptr;
}

// ---------------------------------------------------------------------------------------
// Effective addresses

TEST_F(OperandAddressingTest, IndexedAddressesAddTheOffsetToTheirOwnRegister) {
    struct Case {
        AddressingMode mode;
        std::int32_t x, y, offset;
        int width;
        int address;  // -1: beyond the RAM, refused
    };
    // Where X and Y differ, using the wrong register gives another address: offset 5 is 0x105 from
    // X = 0x100 but 0x055 from Y = 0x050. A sum past the RAM is refused and not wrapped: 0xFFFF +
    // 0xFF does not turn into a low address.
    const Case cases[] = {
        {kModeIndexedX, 0x100, 0x000, 0x10, 8, 0x110},
        {kModeIndexedY, 0x000, 0x100, 0x10, 8, 0x110},
        {kModeIndexedX, 0x100, 0x050, 5, 8, 0x105},
        {kModeIndexedY, 0x100, 0x050, 5, 8, 0x055},
        {kModeIndexedX, 0x000, 0x000, 0xFF, 16, 0x0FF},
        {kModeIndexedX, 0x1FF, 0x000, 0, 8, 0x1FF},
        {kModeIndexedX, 0x1FE, 0x000, 0, 16, 0x1FE},
        {kModeIndexedY, 0x000, 0x1F0, 0x0F, 8, 0x1FF},
        {kModeIndexedY, 0x000, 0x1F0, 0x0E, 16, 0x1FE},
        // beyond the RAM, for a byte and for a word
        {kModeIndexedX, 0x1FF, 0x000, 1, 8, -1},
        {kModeIndexedX, 0x1FF, 0x000, 0, 16, -1},
        {kModeIndexedY, 0x000, 0x1F0, 0x10, 8, -1},
        {kModeIndexedY, 0x000, 0x1F0, 0x0F, 16, -1},
        {kModeIndexedX, 0xFFFF, 0x000, 0xFF, 8, -1},
        {kModeIndexedY, 0x000, 0x1000, 0, 8, -1},
    };
    fillRam();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " X " << c.x << " Y " << c.y << " offset "
                                        << c.offset << " width " << c.width);
        rig.setReg(kRegX, c.x);
        rig.setReg(kRegY, c.y);
        rig.platform.clearShown();
        // Reads accepted in earlier cases have left their addresses here, and the refused cases
        // expect an empty list.
        portReads.clear();
        const Outcome o = load(c.offset, c.mode, c.width);
        if (c.address < 0) {
            // These offsets all fit in a byte, so the offset check passes and it is the sum with
            // the register that is refused, with the extended box.
            EXPECT_EQ(shown(), Boxes{kExtended});
            EXPECT_EQ(o.result, 0);
            EXPECT_EQ(o.operand, 0);
            EXPECT_TRUE(portReads.empty());
        } else {
            EXPECT_EQ(shown(), Boxes{});
            EXPECT_EQ(o.result, c.width == 16 ? PatternWord(c.address) : Pattern(c.address));
            // The operand handed back is still the offset, not the address computed from it; a
            // line that keeps it can be run again with another register value.
            EXPECT_EQ(o.operand, c.offset);
        }
    }
}

// The same offset is fetched twice with X changed in between. The cells at 0x012 and 0x182 hold
// 0x81 and 0x91, so an address kept from the first call would be noticed.
TEST_F(OperandAddressingTest, IndexRegisterIsTakenAtTheTimeOfTheCall) {
    fillRam();
    rig.setReg(kRegX, 0x010);
    EXPECT_EQ(load(2, kModeIndexedX, 8).result, Pattern(0x012));
    rig.setReg(kRegX, 0x180);
    EXPECT_EQ(load(2, kModeIndexedX, 8).result, Pattern(0x182));
}

TEST_F(OperandAddressingTest, KeypadPortIsAskedBeforeItIsReadInEveryMode) {
    struct Case {
        AddressingMode mode;
        std::int32_t operand, x, y;
        int width;
        std::vector<int> reads;
        std::int32_t result;
    };
    // Three modes reach 0x1F2 by different sums, 0x1F0 + 0x02 and 0x100 + 0xF2 among them. The two
    // words have it as their low and as their high byte, and the hook hears the lower address
    // first.
    const Case cases[] = {
        {kModeExtended, 0x1F2, 0, 0, 8, {0x1F2}, 0x5A},
        {kModeIndexedX, 0x02, 0x1F0, 0, 8, {0x1F2}, 0x5A},
        {kModeIndexedY, 0xF2, 0, 0x100, 8, {0x1F2}, 0x5A},
        {kModeExtended, 0x1F1, 0, 0, 16, {0x1F1, 0x1F2}, 0x015A},
        {kModeExtended, 0x1F2, 0, 0, 16, {0x1F2, 0x1F3}, 0x5A03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " operand " << c.operand << " width " << c.width);
        rig.setReg(kRegX, c.x);
        rig.setReg(kRegY, c.y);
        rig.machine().writeRam(0x1F1, 0x01);
        // The cell starts at 0 and gets 0x5A from the hook alone, so a result containing 0x5A
        // proves that the hook ran before the cell was read.
        rig.machine().writeRam(0x1F2, 0x00);
        rig.machine().writeRam(0x1F3, 0x03);
        std::vector<int> reads;
        // This replaces the fixture's hook and is set again for each case, because it refers to
        // that case's own list.
        rig.machine().onPortRead = [&](int a) {
            reads.push_back(a);
            if (a == 0x1F2) rig.machine().writeRam(0x1F2, 0x5A);
        };
        EXPECT_EQ(load(c.operand, c.mode, c.width).result, c.result);
        EXPECT_EQ(reads, c.reads);
    }
}

// ---------------------------------------------------------------------------------------
// Stores

TEST_F(OperandAddressingTest, StoresWriteHighByteFirstAndSetNZV) {
    struct Case {
        AddressingMode mode;
        int width;
        std::int32_t operand, x, y, value;
        const char* flagsBefore;  // N Z V C H, as WindowRig::setFlags takes them
        // Address and byte of the cells the store changes; the rest of the RAM has to stay 0.
        std::vector<std::pair<int, int>> cells;
        // A word's high byte lands at the lower address, but the low byte is written first: a
        // store at 0x20 announces 0x21 and then 0x20.
        std::vector<int> writtenOrder;
        std::int32_t result;
        const char* flagsAfter;
    };
    // A store sets N and Z from the value, clears V and leaves C and H as they were. The first
    // case starts with N, V, C and H set and stores 0, ending with Z, C and H. For words, 0x0100
    // sets N although its top bit is clear, while 0x007F does not.
    const Case cases[] = {
        {kModeDirect, 8, 0x20, 0, 0, 0x00, "NzVCH", {{0x20, 0x00}}, {0x20}, 0x00, "SxHinZvC"},
        {kModeDirect, 8, 0x20, 0, 0, 0x80, "nZvch", {{0x20, 0x80}}, {0x20}, 0x80, "SxhiNzvc"},
        {kModeDirect, 8, 0x20, 0, 0, 0x7F, "NZVch", {{0x20, 0x7F}}, {0x20}, 0x7F, "Sxhinzvc"},
        {kModeDirect, 8, 0xFF, 0, 0, 0x01, "nzvc", {{0xFF, 0x01}}, {0xFF}, 0x01, "Sxhinzvc"},
        // words: N means "above 127" for them too
        {kModeDirect, 16, 0x20, 0, 0, 0x1234, "nZVc", {{0x20, 0x12}, {0x21, 0x34}}, {0x21, 0x20}, 0x1234, "SxhiNzvc"},
        {kModeDirect, 16, 0x20, 0, 0, 0x007F, "NZVc", {{0x20, 0x00}, {0x21, 0x7F}}, {0x21, 0x20}, 0x007F, "Sxhinzvc"},
        {kModeDirect, 16, 0x20, 0, 0, 0x0100, "nZvc", {{0x20, 0x01}, {0x21, 0x00}}, {0x21, 0x20}, 0x0100, "SxhiNzvc"},
        {kModeDirect, 16, 0x20, 0, 0, 0x0000, "NzVC", {{0x20, 0x00}, {0x21, 0x00}}, {0x21, 0x20}, 0x0000, "SxhinZvC"},
        {kModeDirect, 16, 0xFF, 0, 0, 0xFFFF, "nzvc", {{0xFF, 0xFF}, {0x100, 0xFF}}, {0x100, 0xFF}, 0xFFFF, "SxhiNzvc"},
        {kModeExtended, 8, 0x1FF, 0, 0, 0xAB, "nzvc", {{0x1FF, 0xAB}}, {0x1FF}, 0xAB, "SxhiNzvc"},
        {kModeExtended, 16, 0x1FE, 0, 0, 0xABCD, "nzVc", {{0x1FE, 0xAB}, {0x1FF, 0xCD}}, {0x1FF, 0x1FE}, 0xABCD,
         "SxhiNzvc"},
        {kModeIndexedX, 8, 5, 0x100, 0x050, 0x42, "nzvc", {{0x105, 0x42}}, {0x105}, 0x42, "Sxhinzvc"},
        {kModeIndexedY, 8, 5, 0x050, 0x100, 0x42, "nzvc", {{0x105, 0x42}}, {0x105}, 0x42, "Sxhinzvc"},
        {kModeIndexedY, 16, 0xFE, 0, 0x100, 0x0102, "nzvC", {{0x1FE, 0x01}, {0x1FF, 0x02}}, {0x1FF, 0x1FE}, 0x0102,
         "SxhiNzvC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " width " << c.width << " operand " << c.operand
                                        << " value " << c.value);
        // A new rig for each case starts with zeroed RAM, so the whole image can be compared with
        // a few expected cells.
        WindowRig fresh;
        std::vector<int> written;
        fresh.machine().watchPorts(0, kLastAddress);
        fresh.machine().onPortWritten = [&](int a) { written.push_back(a); };
        // S is no part of what a store touches, hence the capital S in each expected flags string.
        fresh.machine().SetFlag(kFlagS);
        fresh.setReg(kRegX, c.x);
        fresh.setReg(kRegY, c.y);
        fresh.setFlags(c.flagsBefore);
        std::vector<int> expectedRam(kRamSize, 0);
        for (auto [address, byte] : c.cells) expectedRam[static_cast<std::size_t>(address)] = byte;

        std::int32_t operand = c.operand;
        std::string text;
        int symbol = -1;
        const std::int32_t result = fresh.fetch(true, operand, c.mode, c.value, text, symbol, c.width);

        EXPECT_TRUE(fresh.platform.shown().empty());
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(operand, c.operand);
        std::vector<int> ram;
        for (int a = 0; a <= kLastAddress; ++a) ram.push_back(fresh.machine().ram(a));
        EXPECT_EQ(ram, expectedRam);
        EXPECT_EQ(written, c.writtenOrder);
        for (auto [address, byte] : c.cells) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", byte);
            // The grid shows address a in row a + 1, column 1, as two lower-case hex digits.
            EXPECT_EQ(fresh.parts.Grid1.text(address + 1, 1), hex) << address;
        }
        // The grid's current cell marks the byte written last.
        EXPECT_EQ(fresh.parts.Grid1.row(), c.writtenOrder.back() + 1);
        EXPECT_EQ(fresh.machine().FlagsString(), c.flagsAfter);
    }
}

TEST_F(OperandAddressingTest, RefusedStoresWriteNothingAndKeepTheFlags) {
    struct Case {
        AddressingMode mode;
        int width;
        std::int32_t operand, x, y;
        std::string message;
    };
    // Each kind of refusal appears: immediate store, offset or address out of range, indexed sum
    // outside the RAM, and illegal mode. With Y at 0x1F0, for instance, offset 0x20 gives 0x210.
    const Case cases[] = {
        {kModeImmediate, 8, 0x20, 0, 0, kGotcha},
        {kModeImmediate, 16, 0x20, 0, 0, kGotcha},
        {kModeDirect, 8, 0x100, 0, 0, kDirect},
        {kModeDirect, 16, -1, 0, 0, kDirect},
        {kModeExtended, 16, 0x1FF, 0, 0, kExtended},
        {kModeExtended, 8, 0x200, 0, 0, kExtended},
        {kModeIndexedX, 8, 0x100, 0, 0, kDirect},
        {kModeIndexedX, 8, 1, 0x1FF, 0, kExtended},
        {kModeIndexedX, 16, 0, 0x1FF, 0, kExtended},
        {kModeIndexedY, 16, 0, 0, 0x1FF, kExtended},
        {kModeIndexedY, 8, 0x20, 0, 0x1F0, kExtended},
        {ModeNumbered(6), 8, 0x20, 0, 0, IllegalMode(" 6")},
        {ModeNumbered(-1), 8, 0x20, 0, 0, IllegalMode("-1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " width " << c.width << " operand " << c.operand);
        rig.setReg(kRegX, c.x);
        rig.setReg(kRegY, c.y);
        rig.machine().SetFlag(kFlagI);
        // A completed store of 0x80 would set N and clear V. Starting with N clear and V set makes
        // either change visible.
        rig.setFlags("nzVCh");
        const std::string ccrText = rig.parts.Text1[IndexOf(kRegCCR)].text();
        const std::string flags = rig.machine().FlagsString();
        const std::vector<int> ramBefore = ramImage();
        rig.platform.clearShown();
        // Like the boxes, the port record is emptied for each case, so both belong to this one
        // store.
        portWrites.clear();
        const Outcome o = get(true, c.operand, c.mode, 0x80, c.width);
        EXPECT_EQ(shown(), Boxes{c.message});
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(ramImage(), ramBefore);
        EXPECT_TRUE(portWrites.empty());
        EXPECT_EQ(rig.parts.Text1[IndexOf(kRegCCR)].text(), ccrText);
        EXPECT_EQ(rig.machine().FlagsString(), flags);
    }
}

// The resolved value has to reach the caller and also be the address written: 0x5A goes to 0x30,
// and the cell at 0x99, the number passed in, stays 0.
TEST_F(OperandAddressingTest, PutOperandStoresThroughTheResolvedSymbol) {
    const int row = *rig.parts.symbols.addEquate("PORT    30");
    // The row text alone is not relied on for the number; it is set separately for the row that
    // addEquate returned.
    rig.parts.symbols.setEquateValue(row, 0x30);
    std::int32_t operand = 0x99;  // the number on the line, replaced by the equate
    std::string text = "PORT";
    int symbol = row;
    rig.fetch(true, operand, kModeDirect, 0x5A, text, symbol, 8);
    EXPECT_EQ(operand, 0x30);
    EXPECT_EQ(rig.machine().ram(0x30), 0x5A);
    EXPECT_EQ(rig.machine().ram(0x99), 0);
    EXPECT_EQ(portWrites, (std::vector<int>{0x30}));
}

// ---------------------------------------------------------------------------------------
// Symbols

class OperandSymbolsTest : public OperandAddressingTest {
protected:
    OperandSymbolsTest() {
        SymbolTables& t = rig.parts.symbols;
        const std::int32_t values[] = {0x0A, 0x1234, 0x1FF};
        // All three rows carry the name E, so telling them apart depends on the row index.
        for (std::int32_t v : values) t.setEquateValue(*t.addEquate(SymbolTables::EquateRowText("E", v)), v);
        const int lines[] = {3, 7};
        for (int line : lines) t.setLabelLine(*t.addAddressLabel("L"), line);
        fillRam();
    }
};

TEST_F(OperandSymbolsTest, ResolvesThroughTheTableOfTheMode) {
    struct Case {
        AddressingMode mode;
        int width;
        std::int32_t operand;
        int symbol;
        std::optional<std::string> message;
        std::int32_t resolved;  // the operand on return
        std::int32_t result;
    };
    // The operand 0x77 stands for a number that a valid symbol must replace; -1 alone means no
    // symbol, and other negative indexes count as not found. A missing symbol makes the operand 0
    // and the fetch goes on, so direct mode reads address 0, which holds 3. A value that fails its
    // range check ends the fetch with 0 instead.
    const Case cases[] = {
        {kModeImmediate, 8, 0x77, -1, {}, 0x77, 0x77},
        {kModeImmediate, 8, 0x77, 0, {}, 0x0A, 0x0A},
        {kModeImmediate, 16, 0x77, 1, {}, 0x1234, 0x1234},
        {kModeDirect, 8, 0x77, 0, {}, 0x0A, Pattern(0x0A)},
        {kModeExtended, 8, 0x77, 2, {}, 0x1FF, Pattern(0x1FF)},
        {kModeTarget, 8, 0x77, 1, {}, 7, 7},
        {kModeTarget, 8, 0x77, 0, {}, 3, 3},
        {kModeTarget, 8, 0x77, -1, {}, 0x77, 0x77},
        // the equate's value is checked like a typed one
        {kModeImmediate, 8, 0x77, 1, kImm8, 0, 0},
        {kModeDirect, 8, 0x77, 2, kDirect, 0, 0},
        {kModeExtended, 16, 0x77, 2, kExtended, 0, 0},
        // rows beyond the tables
        {kModeImmediate, 8, 0x77, 3, DataNotFound("NAME"), 0, 0},
        {kModeExtended, 8, 0x77, 3, DataNotFound("NAME"), 0, Pattern(0)},
        {kModeTarget, 8, 0x77, 2, AddressNotFound("NAME"), 0, 0},
        {kModeTarget, 8, 0x77, 100, AddressNotFound("NAME"), 0, 0},
        // the file reader's placeholders, as written and as read back from a line
        {kModeImmediate, 8, 0x77, -8888, DataNotFound("NAME"), 0, 0},
        {kModeDirect, 8, 0x77, -88, DataNotFound("NAME"), 0, Pattern(0)},
        {kModeDirect, 8, 0x77, -9999, DataNotFound("NAME"), 0, Pattern(0)},
        {kModeTarget, 8, 0x77, -9999, AddressNotFound("NAME"), 0, 0},
        {kModeTarget, 8, 0x77, -99, AddressNotFound("NAME"), 0, 0},
        {kModeTarget, 8, 0x77, -2, AddressNotFound("NAME"), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " width " << c.width << " symbol " << c.symbol);
        rig.platform.clearShown();
        const Outcome o = load(c.operand, c.mode, c.width, "NAME", c.symbol);
        EXPECT_EQ(shown(), c.message ? Boxes{*c.message} : Boxes{});
        EXPECT_EQ(o.operand, c.resolved);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.text, "NAME");
        // Text and index come back unchanged even when the row is missing, so the line still names
        // the symbol it was written with.
        EXPECT_EQ(o.symbol, c.symbol);
    }
}

TEST_F(OperandSymbolsTest, RowThatNoLongerExistsIsReportedByName) {
    SymbolTables& t = rig.parts.symbols;
    // The higher row goes first, because removing row 1 first would move row 2 down to its place.
    t.removeRow(kEquates, 2);
    t.removeRow(kEquates, 1);
    t.removeRow(kAddressLabels, 1);
    for (int i = 0; i < 3; ++i) t.setLabelLine(*t.addAddressLabel("M"), 20 + i);  // labels now outnumber equates

    EXPECT_EQ(load(0x77, kModeImmediate, 8, "BIG", 1).operand, 0);
    EXPECT_EQ(load(0x77, kModeDirect, 8, "TOP", 2).operand, 0);
    // The label table ends at row 3, so row 4 is the first one beyond it.
    EXPECT_EQ(load(0x77, kModeTarget, 8, "LOOP", 4).operand, 0);
    EXPECT_EQ(load(0x77, kModeTarget, 8, "M2", 3).operand, 22);
    EXPECT_EQ(load(0x77, kModeImmediate, 8, "E", 0).operand, 0x0A);
    // The two lookups that succeed add no box, which leaves three in the order of the calls.
    EXPECT_EQ(shown(), (Boxes{DataNotFound("BIG"), DataNotFound("TOP"), AddressNotFound("LOOP")}));
}

// ---------------------------------------------------------------------------------------
// The question asked when the operand is not yet known

TEST_F(OperandAddressingTest, UnknownOperandIsAskedOfTheEntryThenChecked) {
    struct Case {
        const char* name;
        bool store;
        AddressingMode mode;
        int width;
        // In order: the operand, its text, the symbol index, and whether the width check is to be
        // skipped.
        OperandAnswer answer;
        std::optional<std::string> message;
        std::int32_t result;
        std::int32_t operand;  // on return
    };
    fillRam();
    rig.setReg(kRegX, 0x100);
    // The answer's number is used as given, without a symbol lookup: this rig has no equates, yet
    // an answer naming row 0 is accepted. With the last field true, 0x1234 passes as an immediate
    // byte, but an address past the RAM such as 0x200 is still refused.
    const Case cases[] = {
        {"immediate byte", false, kModeImmediate, 8, {0x1F, "", -1, false}, {}, 0x1F, 0x1F},
        {"immediate byte too large", false, kModeImmediate, 8, {0x100, "", -1, false}, kImm8, 0, 0},
        {"immediate word", false, kModeImmediate, 16, {0xFFFF, "", -1, false}, {}, 0xFFFF, 0xFFFF},
        {"immediate word too large", false, kModeImmediate, 16, {0x10000, "", -1, false}, kImm16, 0, 0},
        {"negative", false, kModeImmediate, 16, {-3, "", -1, false}, kImm16, 0, 0},
        {"direct too large", false, kModeDirect, 8, {0x100, "", -1, false}, kDirect, 0, 0},
        {"extended word at the top", false, kModeExtended, 16, {0x1FF, "", -1, false}, kExtended, 0, 0},
        {"extended byte at the top", false, kModeExtended, 8, {0x1FF, "", -1, false}, {}, Pattern(0x1FF), 0x1FF},
        {"X indexed", false, kModeIndexedX, 8, {0x10, "", -1, false}, {}, Pattern(0x110), 0x10},
        {"equate picked from the table", false, kModeImmediate, 8, {0x0A, "TEN", 0, false}, {}, 0x0A, 0x0A},
        {"equate too large for the width", false, kModeImmediate, 8, {0x1234, "BIG", 1, false}, kImm8, 0, 0},
        {"target line", false, kModeTarget, 8, {4, "", -1, false}, {}, 4, 4},
        {"label picked", false, kModeTarget, 8, {3, "LOOP", 1, false}, {}, 3, 3},
        {"checks skipped", false, kModeImmediate, 8, {0x1234, "BIG", 1, true}, {}, 0x1234, 0x1234},
        {"placeholder while replaying", false, kModeImmediate, 8, {0, "BIG", -8888, true}, {}, 0, 0},
        {"skipped checks still keep to the RAM", false, kModeExtended, 8, {0x200, "", -1, true}, kExtended, 0, 0},
        {"store", true, kModeDirect, 8, {0x30, "", -1, false}, {}, 0x42, 0x30},
        {"store refused", true, kModeDirect, 8, {0x130, "", -1, false}, kDirect, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new entry for each case makes its record hold exactly the one question expected.
        FakeEntry entry;
        entry.answers.push_back(c.answer);
        rig.questions = &entry;
        rig.platform.clearShown();
        const Outcome o = get(c.store, kNoOperand, c.mode, 0x42, c.width);
        // Reset inside the loop, since the entry ends with this pass.
        rig.questions = nullptr;
        EXPECT_EQ(entry.asked, (std::vector<std::pair<AddressingMode, int>>{{c.mode, c.width}}));
        EXPECT_EQ(shown(), c.message ? Boxes{*c.message} : Boxes{});
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.operand, c.operand);
        // Text and index are taken over from the answer even when its number is then refused.
        EXPECT_EQ(o.text, c.answer.operandText);
        EXPECT_EQ(o.symbol, c.answer.symbolIndex);
    }
    // Of the two stores, the one at 0x30 replaced the pattern byte 0x53 with 0x42, and the refused
    // one left its cell alone.
    EXPECT_EQ(rig.machine().ram(0x30), 0x42);
    EXPECT_EQ(rig.machine().ram(0x130), Pattern(0x130));
}

TEST_F(OperandAddressingTest, KnownOperandIsNeverAsked) {
    FakeEntry entry;
    // Were the entry asked after all, its 0x55 would replace the 0x12 expected below.
    entry.answers.push_back({0x55, "", -1, false});
    rig.questions = &entry;
    EXPECT_EQ(load(0x12, kModeImmediate, 8).result, 0x12);
    EXPECT_EQ(load(3, kModeTarget, 8).result, 3);
    rig.questions = nullptr;
    EXPECT_TRUE(entry.asked.empty());
}

// With no entry set, the fetch behaves as if an empty answer had been given: operand 0, no text
// and symbol -1 replace what was passed in. It does not stop there, so loads read from address 0
// and a store writes to it, without a box.
TEST_F(OperandAddressingTest, WithoutAnEntryTheQuestionReadsAsCancelled) {
    fillRam();
    ASSERT_EQ(rig.questions, nullptr);
    const Outcome imm = load(kNoOperand, kModeImmediate, 8, "OLD", 4);
    EXPECT_EQ(imm.result, 0);
    EXPECT_EQ(imm.operand, 0);
    EXPECT_EQ(imm.text, "");
    EXPECT_EQ(imm.symbol, -1);
    // The word at address 0 is 0x030A, and the store further down has not yet changed it.
    EXPECT_EQ(load(kNoOperand, kModeExtended, 16).result, PatternWord(0));
    EXPECT_EQ(load(kNoOperand, kModeTarget, 8).result, 0);
    EXPECT_EQ(get(true, kNoOperand, kModeDirect, 0x42, 8).operand, 0);
    EXPECT_EQ(rig.machine().ram(0), 0x42);
    EXPECT_EQ(shown(), Boxes{});
}

// ---------------------------------------------------------------------------------------
// Through the instructions that use it

TEST_F(OperandAddressingTest, LoadsSeeTheCheckedOperand) {
    struct Case {
        const char* name;
        MnemonicCode code;
        Register reg;
        std::int32_t operand;
        AddressingMode mode;
        std::optional<std::string> message;
        std::int32_t value;
    };
    rig.machine().writeRam(0x1FE, 0x12);
    rig.machine().writeRam(0x1FF, 0x34);
    // The same address $1FF is accepted for the byte load and refused for the 16-bit one, which
    // shows that each instruction passes its own width to the check.
    const Case cases[] = {
        {"LDAA #$100", code::LDA, kRegA, 0x100, kModeImmediate, kImm8, 0},
        {"LDAA #$FF", code::LDA, kRegA, 0xFF, kModeImmediate, {}, 0xFF},
        {"LDX #$FFFF", code::LD, kRegX, 0xFFFF, kModeImmediate, {}, 0xFFFF},
        {"LDX #$10000", code::LD, kRegX, 0x10000, kModeImmediate, kImm16, 0},
        {"LDAA $1FF", code::LDA, kRegA, 0x1FF, kModeExtended, {}, 0x34},
        {"LDX $1FF", code::LD, kRegX, 0x1FF, kModeExtended, kExtended, 0},
        {"LDX $1FE", code::LD, kRegX, 0x1FE, kModeExtended, {}, 0x1234},
        {"LDAA <$100", code::LDA, kRegA, 0x100, kModeDirect, kDirect, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A value that no case expects, so a load that was skipped would be noticed.
        rig.setReg(c.reg, 0x77);
        rig.platform.clearShown();
        rig.execute(c.code, c.reg, c.mode, c.operand);
        EXPECT_EQ(shown(), c.message ? Boxes{*c.message} : Boxes{});
        EXPECT_EQ(rig.machine().reg(c.reg), c.value);
        // A refused operand still loads: the register becomes 0 and Z follows, just as for a real
        // zero.
        if (c.value == 0) {
            EXPECT_TRUE(rig.machine().isSet(kFlagZ));
        }
    }
}

TEST_F(OperandAddressingTest, StoresThroughInstructions) {
    rig.setReg(kRegX, 0x1234);
    rig.setFlags("nZVc");
    rig.execute(code::ST, kRegX, kModeDirect, 0x20);
    EXPECT_EQ(rig.machine().ram(0x20), 0x12);
    EXPECT_EQ(rig.machine().ram(0x21), 0x34);
    // N is set because 0x1234 is above 127, though bit 15 is clear.
    EXPECT_TRUE(rig.machine().isSet(kFlagN));
    EXPECT_FALSE(rig.machine().isSet(kFlagZ));
    EXPECT_FALSE(rig.machine().isSet(kFlagV));

    rig.setReg(kRegY, 0x100);
    rig.setReg(kRegA, 0x42);
    // Y + 5 = 0x105, beyond what direct mode could reach.
    rig.execute(code::STA, kRegA, kModeIndexedY, 5);
    EXPECT_EQ(rig.machine().ram(0x105), 0x42);
    EXPECT_EQ(shown(), Boxes{});
}

// The refusal seen by the fetch has to hold for the whole instruction: nothing after it may touch
// the register, RAM or condition codes.
TEST_F(OperandAddressingTest, ImmediateStoreInstructionLeavesEverythingAlone) {
    rig.setReg(kRegA, 0x42);
    rig.setFlags("NzVcH");
    const std::string flags = rig.machine().FlagsString();
    const std::string ccr = rig.parts.Text1[IndexOf(kRegCCR)].text();
    const std::vector<int> ramBefore = ramImage();
    rig.execute(code::STA, kRegA, kModeImmediate, 0x20);
    EXPECT_EQ(shown(), Boxes{kGotcha});
    EXPECT_EQ(rig.machine().reg(kRegA), 0x42);
    EXPECT_EQ(ramImage(), ramBefore);
    EXPECT_EQ(rig.machine().FlagsString(), flags);
    EXPECT_EQ(rig.parts.Text1[IndexOf(kRegCCR)].text(), ccr);
}

TEST_F(OperandAddressingTest, LoadFromAnEquateRowThatIsGone) {
    SymbolTables& t = rig.parts.symbols;
    t.setEquateValue(*t.addEquate("KEEP    01"), 1);
    t.setEquateValue(*t.addEquate("GONE    02"), 2);
    // GONE was the last row, so index 1 now lies past the end, while KEEP stays at row 0.
    t.removeRow(kEquates, 1);
    rig.setReg(kRegA, 0x77);
    // The operand 2 still equals the old value of GONE, but it is not used as a fallback: the box
    // appears and A becomes 0.
    rig.execute(code::LDA, kRegA, kModeImmediate, 2, "GONE", 1);
    EXPECT_EQ(shown(), Boxes{DataNotFound("GONE")});
    EXPECT_EQ(rig.machine().reg(kRegA), 0);
}

}  // namespace
}  // namespace hc11
