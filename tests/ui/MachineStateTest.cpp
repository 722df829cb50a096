// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/Machine.h"
#include "machine/RegisterPanel.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "controls/ListBox.h"
#include "controls/TextBox.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "tests/rig/WindowSide.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/rig/WindowRig.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11 {
namespace {

using test::ScriptedPlatform;
using test::WindowRig;

// The condition box as RefreshFlags writes it: the three signed and three unsigned marks.
std::string Conditions(const std::string& signedMarks, const std::string& unsignedMarks) {
    // Each argument is three characters wide, with greater, equal and less at fixed places: ">  ",
    // " = " or "  <". The padding counts, since the tests compare the whole text.
    return " S:" + signedMarks + "\r\nUS:" + unsignedMarks;
}

// A machine over its own panel of bare boxes, for where no window is needed.
struct BareMachine {
    // The arrays are indexed by register number, the same number that kAllRegisters supplies in
    // Boxes().
    std::array<TextBox, kRegisterCount> binary;
    std::array<TextBox, kRegisterCount> hex;
    std::array<TextBox, 2> character;
    std::array<TextBox, 2> carry;
    TextBox conditions;
    Machine machine;
    // Has to come after the boxes and the machine, because its initialiser takes their addresses
    // and a reference to the machine. For the same reason a BareMachine should stay where it was
    // built: a copied panel would still point at the first one's boxes.
    RegisterPanel panel{machine, Boxes()};

    // Hands out plain pointers into this object; the boxes stay owned by the arrays above.
    RegisterBoxes Boxes() {
        RegisterBoxes b;
        for (const Register r : kAllRegisters) {
            b.binary[static_cast<std::size_t>(r)] = &binary[static_cast<std::size_t>(r)];
            b.hex[static_cast<std::size_t>(r)] = &hex[static_cast<std::size_t>(r)];
        }
        b.character = {&character[0], &character[1]};
        b.carry = {&carry[0], &carry[1]};
        b.conditions = &conditions;
        return b;
    }
    // A flag change works on the digits in this box, as SetAndClearChangeOnlyTheirOwnPosition
    // shows, so the box starts with eight zeros and not with empty text.
    BareMachine() { binary[IndexOf(kRegCCR)].setText("0000 0000"); }
};

// ---------------------------------------------------------------------------------------
// Start-up

struct StartUpCase {
    const char* name;
    double random;  // every draw of the random source returns this
    int a, b, pc, index;  // index: X, Y and SP
};

TEST(MachineStartUp, RegistersTakeTheirRangesFromTheRandomSource) {
    // The numbers fit a draw multiplied by 255 for A and B, by 511 for PC and by 65535 for X, Y
    // and SP, with the fraction dropped. For 0.5 that is 127.5 to 127, 255.5 to 255 and 32767.5 to
    // 32767. A draw stays below 1, so the highest results are 254, 510 and 65534.
    const StartUpCase cases[] = {
        {"lowest draw", 0.0, 0, 0, 0, 0},
        {"middle draw", 0.5, 127, 127, 255, 32767},
        {"highest draw", 0.9999999, 254, 254, 510, 65534},
    };
    for (const StartUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform platform;
        // One value for the eight draws makes the expected numbers independent of the order in
        // which the registers draw. The script must be in place before the form loads.
        platform.scriptRandom({c.random, c.random, c.random, c.random, c.random, c.random, c.random, c.random});
        frmCPU_68HC11 form{platform};
        MainWindowParts& parts = test::WindowSide::of(form);
        form.Form_Load();
        const Machine& m = parts.machine;
        EXPECT_TRUE(platform.seeded());
        EXPECT_EQ(m.reg(kRegA), c.a);
        EXPECT_EQ(m.reg(kRegB), c.b);
        // D is not drawn but follows from the halves: 127 * 256 + 127 = 32639 in the middle row.
        EXPECT_EQ(m.reg(kRegD), c.a * 256 + c.b);
        EXPECT_EQ(m.reg(kRegCCR), 0);
        EXPECT_EQ(m.reg(kRegPC), c.pc);
        EXPECT_EQ(m.reg(kRegX), c.index);
        EXPECT_EQ(m.reg(kRegY), c.index);
        EXPECT_EQ(m.reg(kRegSP), c.index);
    }
}

TEST(MachineStartUp, DistinctDrawsStayInsideEveryRange) {
    ScriptedPlatform platform;
    // The draws all differ, and the checks ask only for ranges and for the tie between D, A and B,
    // so they do not fix which draw goes to which register.
    platform.scriptRandom({0.91, 0.07, 0.999, 0.33, 0.998, 0.61, 0.42, 0.77});
    frmCPU_68HC11 form{platform};
    MainWindowParts& parts = test::WindowSide::of(form);
    form.Form_Load();
    const Machine& m = parts.machine;
    for (const Register r : {kRegA, kRegB}) {
        EXPECT_GE(m.reg(r), 0);
        EXPECT_LE(m.reg(r), 254);
    }
    EXPECT_GE(m.reg(kRegPC), 0);
    EXPECT_LE(m.reg(kRegPC), 510);
    for (const Register r : {kRegX, kRegY, kRegSP}) {
        EXPECT_GE(m.reg(r), 0);
        EXPECT_LE(m.reg(r), 65534);
    }
    EXPECT_EQ(m.reg(kRegD), m.reg(kRegA) * 256 + m.reg(kRegB));
    EXPECT_EQ(parts.Text2[IndexOf(kRegD)].text(), parts.Text2[IndexOf(kRegA)].text() + parts.Text2[IndexOf(kRegB)].text());
    // The binary texts are joined with a space, which keeps the groups of four digits apart; the
    // hexadecimal texts are joined directly.
    EXPECT_EQ(parts.Text1[IndexOf(kRegD)].text(), parts.Text1[IndexOf(kRegA)].text() + " " + parts.Text1[IndexOf(kRegB)].text());
}

TEST(MachineStartUp, PanelShowsEveryRegisterWithClearFlags) {
    ScriptedPlatform platform;
    platform.scriptRandom({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    frmCPU_68HC11 form{platform};
    MainWindowParts& parts = test::WindowSide::of(form);
    form.Form_Load();

    // The draw of 0.5 gives 127 for A and B, shown as 7f, 32767 for X, shown as 7fff, and 255 for
    // PC, shown as 00ff with its leading zeros.
    EXPECT_EQ(parts.Text2[IndexOf(kRegA)].text(), "7f");
    EXPECT_EQ(parts.Text1[IndexOf(kRegA)].text(), "0111 1111");
    // The box holds the byte itself as a character, here code 127, although it is not a printable
    // one.
    EXPECT_EQ(parts.Text3[0].text(), "\x7f");
    EXPECT_EQ(parts.Text2[IndexOf(kRegB)].text(), "7f");
    EXPECT_EQ(parts.Text2[IndexOf(kRegD)].text(), "7f7f");
    EXPECT_EQ(parts.Text1[IndexOf(kRegD)].text(), "0111 1111 0111 1111");
    EXPECT_EQ(parts.Text1[IndexOf(kRegCCR)].text(), "0000 0000");
    EXPECT_EQ(parts.Text2[IndexOf(kRegCCR)].text(), "00");
    EXPECT_EQ(parts.Text2[IndexOf(kRegX)].text(), "7fff");
    EXPECT_EQ(parts.Text1[IndexOf(kRegX)].text(), "0111 1111 1111 1111");
    EXPECT_EQ(parts.Text2[IndexOf(kRegPC)].text(), "00ff");
    EXPECT_EQ(parts.Text1[IndexOf(kRegPC)].text(), "0000 0000 1111 1111");

    // With N = Z = V = C = 0 only signed greater and unsigned higher are shown.
    EXPECT_EQ(parts.Text6.text(), Conditions(">  ", ">  "));
    EXPECT_EQ(parts.Text6.fontSize(), 10);
    EXPECT_EQ(parts.Text4[0].text(), "0");
    EXPECT_EQ(parts.Text4[1].text(), "0");
    EXPECT_EQ(parts.machine.FlagsString(), "sxhinzvc");

    // ASSERT ends the test at the first byte that is not zero, so a RAM left unclear gives one
    // message and not one for each address.
    for (int address = 0; address <= kLastAddress; ++address) ASSERT_EQ(parts.machine.ram(address), 0) << address;
}

// ---------------------------------------------------------------------------------------
// D and A:B

TEST(MachineAccumulators, WritingAOrBRecomputesD) {
    struct Case {
        Register reg;
        std::int32_t value;
        std::int32_t before;  // D before the write
        std::int32_t d;
    };
    // Writing A replaces the upper byte of D and writing B the lower: 12 over 3456 gives 1256
    // through A and 3412 through B. The rows with 00 and FF show that the other half neither gains
    // nor loses a bit.
    const Case cases[] = {
        {kRegA, 0x12, 0x3456, 0x1256},
        {kRegB, 0x12, 0x3456, 0x3412},
        {kRegA, 0x00, 0xFFFF, 0x00FF},
        {kRegB, 0xFF, 0x0000, 0x00FF},
        {kRegA, 0xFF, 0x0001, 0xFF01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reg " << c.reg << " := " << c.value << " over D " << c.before);
        BareMachine bare;
        // Writing D first gives A and B known halves, one of which the next write must leave
        // alone.
        bare.machine.setRegister(kRegD, c.before);
        bare.machine.setRegister(c.reg, c.value);
        EXPECT_EQ(bare.machine.reg(kRegD), c.d);
    }
}

TEST(MachineAccumulators, WritingDSplitsItIntoAAndB) {
    struct Case {
        std::int32_t d;
        std::int32_t a, b;
    };
    const Case cases[] = {{0x1234, 0x12, 0x34}, {0x00FF, 0x00, 0xFF}, {0xFF00, 0xFF, 0x00}, {0, 0, 0}, {0xFFFF, 0xFF, 0xFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "D := " << c.d);
        BareMachine bare;
        // No row expects 77 or 66, so a half that the write to D failed to reach would show.
        bare.machine.setRegister(kRegA, 0x77);
        bare.machine.setRegister(kRegB, 0x66);
        bare.machine.setRegister(kRegD, c.d);
        EXPECT_EQ(bare.machine.reg(kRegA), c.a);
        EXPECT_EQ(bare.machine.reg(kRegB), c.b);
        EXPECT_EQ(bare.machine.reg(kRegD), c.d);
    }
}

TEST(MachineAccumulators, PanelTextsOfAAndBAreJoinedIntoD) {
    WindowRig rig;
    rig.setReg(kRegB, 0xCD);
    rig.setReg(kRegA, 0x12);
    // setReg brings the boxes of D along. Storing A and calling ShowRegister would not, as
    // ShowRegisterLeavesOtherBoxesToRefreshFlags shows.
    EXPECT_EQ(rig.parts.Text2[IndexOf(kRegD)].text(), "12cd");
    EXPECT_EQ(rig.parts.Text1[IndexOf(kRegD)].text(), "0001 0010 1100 1101");
    // Writes B after A, the other order from above, so both halves are seen to update D while the
    // other one stays.
    rig.setReg(kRegB, 0x05);
    EXPECT_EQ(rig.parts.Text2[IndexOf(kRegD)].text(), "1205");
    EXPECT_EQ(rig.parts.Text1[IndexOf(kRegD)].text(), "0001 0010 0000 0101");
}

TEST(MachineAccumulators, PanelTextsOfDAreSplitIntoAAndBWithTheirCharacters) {
    WindowRig rig;
    rig.setReg(kRegA, 0x00);
    rig.setReg(kRegB, 0x00);
    rig.setReg(kRegD, 0x4142);
    EXPECT_EQ(rig.parts.Text2[IndexOf(kRegA)].text(), "41");
    EXPECT_EQ(rig.parts.Text1[IndexOf(kRegA)].text(), "0100 0001");
    EXPECT_EQ(rig.parts.Text2[IndexOf(kRegB)].text(), "42");
    EXPECT_EQ(rig.parts.Text1[IndexOf(kRegB)].text(), "0100 0010");
    // 41 and 42 are the ASCII codes of the letters A and B; the boxes show the value's character,
    // which here happens to match the register's name.
    EXPECT_EQ(rig.parts.Text3[0].text(), "A");
    EXPECT_EQ(rig.parts.Text3[1].text(), "B");
}

// Text typed into a panel box changes no register; the next refresh of that box puts the
// register's text back, also when the register's value has not changed since.
TEST(MachinePanel, ScribbledBoxesAreOverwrittenAtTheNextRefresh) {
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, which is what lets them convert to these plain
        // function pointers. Each takes the rig as its argument, since a new one is built for each
        // row.
        TextBox& (*box)(WindowRig&);
        void (*refresh)(WindowRig&);
        const char* expected;
        Register joinedLast = kRegD;  // the accumulator whose refresh last brought A, B and D in step
    };
    const Case cases[] = {
        {"character box of A, D written again", [](WindowRig& r) -> TextBox& { return r.parts.Text3[0]; },
         [](WindowRig& r) { r.setReg(kRegD, 0x4142); }, "A"},
        {"character box of B, D written again", [](WindowRig& r) -> TextBox& { return r.parts.Text3[1]; },
         [](WindowRig& r) { r.setReg(kRegD, 0x4142); }, "B"},
        {"character box of A, A written again", [](WindowRig& r) -> TextBox& { return r.parts.Text3[0]; },
         [](WindowRig& r) { r.setReg(kRegA, 0x41); }, "A"},
        {"hexadecimal box of A, A written again", [](WindowRig& r) -> TextBox& { return r.parts.Text2[IndexOf(kRegA)]; },
         [](WindowRig& r) { r.setReg(kRegA, 0x41); }, "41"},
        {"binary box of B, D written again", [](WindowRig& r) -> TextBox& { return r.parts.Text1[IndexOf(kRegB)]; },
         [](WindowRig& r) { r.setReg(kRegD, 0x4142); }, "0100 0010"},
        {"hexadecimal box of D, B written again", [](WindowRig& r) -> TextBox& { return r.parts.Text2[IndexOf(kRegD)]; },
         [](WindowRig& r) { r.setReg(kRegB, 0x42); }, "4142", kRegB},
        {"hexadecimal box of D, D written again", [](WindowRig& r) -> TextBox& { return r.parts.Text2[IndexOf(kRegD)]; },
         [](WindowRig& r) { r.setReg(kRegD, 0x4142); }, "4142"},
        {"carry box of A, any register refreshed", [](WindowRig& r) -> TextBox& { return r.parts.Text4[0]; },
         [](WindowRig& r) { r.setReg(kRegX, 0x0001); }, "1"},
        {"carry box of B, C set again", [](WindowRig& r) -> TextBox& { return r.parts.Text4[1]; },
         [](WindowRig& r) { r.machine().SetFlag(kFlagC); }, "1"},
        {"binary box of the CCR, CCR shown again", [](WindowRig& r) -> TextBox& { return r.parts.Text1[IndexOf(kRegCCR)]; },
         [](WindowRig& r) { r.setReg(kRegCCR, 0x01); }, "0000 0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRig rig;
        // These values are the ones the refreshes in the table write again. A panel that skipped a
        // register because its number had not changed would leave the "x" in place, and the row
        // would fail.
        rig.setReg(kRegX, 0x0001);
        rig.setReg(kRegA, 0x41);
        rig.setReg(kRegB, 0x42);
        rig.setReg(kRegD, 0x4142);
        rig.setFlags("C");
        // Writes the accumulator's own value back, which changes no number but makes it the last
        // one refreshed. The row that refreshes D's box through B needs B here; the other rows
        // keep the default, D.
        rig.setReg(c.joinedLast, rig.machine().reg(c.joinedLast));
        c.box(rig).setText("x");
        c.refresh(rig);
        EXPECT_EQ(c.box(rig).text(), c.expected);
    }
}

TEST(MachinePanel, ConditionBoxTakesFontSizeTenAtEveryRefresh) {
    WindowRig rig;
    rig.parts.Text6.setFontSize(12);
    // Writing X has no bearing on the conditions, yet it still resets the font of their box.
    rig.setReg(kRegX, 0x0001);
    EXPECT_EQ(rig.parts.Text6.fontSize(), 10);
}

TEST(MachineAccumulators, LoadingAThenStoringDStoresAFollowedByThePreviousB) {
    WindowRig rig;
    // D = 9977 leaves 99 in A and 77 in B. Loading 12 into A makes D 1277, and the store puts the
    // upper byte at $20 and the lower at $21.
    rig.setReg(kRegD, 0x9977);
    rig.execute(code::LDA, kRegA, kModeImmediate, 0x12);
    rig.execute(code::ST, kRegD, kModeDirect, 0x20);
    EXPECT_EQ(rig.machine().ram(0x20), 0x12);
    EXPECT_EQ(rig.machine().ram(0x21), 0x77);
    EXPECT_TRUE(rig.platform.shown().empty());
}

// ---------------------------------------------------------------------------------------
// ShowRegister and ShowPC

TEST(MachinePanel, ShowRegisterRendersHexBinaryAndCharacter) {
    struct Case {
        Register reg;
        std::int32_t value;
        const char* hex;
        const char* binary;
    };
    // Values are padded to the register's width, two hexadecimal digits or four, with the binary
    // digits in groups of four. A PC of -1 means that no line is selected and gives dashes in the
    // same layout.
    const Case cases[] = {
        {kRegA, 0x41, "41", "0100 0001"},
        {kRegB, 0xFF, "ff", "1111 1111"},
        {kRegCCR, 0xA5, "a5", "1010 0101"},
        {kRegD, 0x1234, "1234", "0001 0010 0011 0100"},
        {kRegX, 0xBEEF, "beef", "1011 1110 1110 1111"},
        {kRegY, 0x0001, "0001", "0000 0000 0000 0001"},
        {kRegSP, 0xFFFF, "ffff", "1111 1111 1111 1111"},
        {kRegPC, 0x0002, "0002", "0000 0000 0000 0010"},
        {kRegPC, 0, "0000", "0000 0000 0000 0000"},
        {kRegPC, -1, "----", "---- ---- ---- ----"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reg " << c.reg << " = " << c.value);
        BareMachine bare;
        bare.machine.setRegister(c.reg, c.value);
        bare.machine.ShowRegister(c.reg);
        EXPECT_EQ(bare.hex[static_cast<std::size_t>(c.reg)].text(), c.hex);
        EXPECT_EQ(bare.binary[static_cast<std::size_t>(c.reg)].text(), c.binary);
        // Only A and B have a character box, and their register numbers, 0 and 1, serve as its
        // index.
        if (c.reg == kRegA || c.reg == kRegB) {
            const char ch = static_cast<char>(c.value);
            EXPECT_EQ(bare.character[static_cast<std::size_t>(c.reg)].text(), std::string(1, ch));
        }
    }
}

TEST(MachinePanel, ShowRegisterLeavesOtherBoxesToRefreshFlags) {
    WindowRig rig;
    rig.setReg(kRegD, 0x0000);
    rig.setFlags("C");
    const std::string conditions = rig.parts.Text6.text();
    // The two calls that setReg would cover are made singly here. The machine's D is already 1200
    // after the first, but its box keeps 0000 until RefreshFlags is told that A changed.
    rig.machine().setRegister(kRegA, 0x12);
    rig.machine().ShowRegister(kRegA);
    EXPECT_EQ(rig.parts.Text2[IndexOf(kRegA)].text(), "12");
    EXPECT_EQ(rig.parts.Text2[IndexOf(kRegD)].text(), "0000");
    EXPECT_EQ(rig.parts.Text4[0].text(), "1");
    EXPECT_EQ(rig.parts.Text6.text(), conditions);
    rig.machine().RefreshFlags(kRegA);
    EXPECT_EQ(rig.parts.Text2[IndexOf(kRegD)].text(), "1200");
}

TEST(MachinePanel, ShowPCTakesTheSelectedLine) {
    WindowRig rig;
    for (int i = 0; i < 3; ++i) rig.addLine(code::NOP);
    // The PC takes the position in the list, counted from 0, so the last of the three lines gives
    // 2.
    rig.parts.InstructionList.setListIndex(2);
    rig.machine().ShowPC(rig.parts.lines.selected());
    EXPECT_EQ(rig.machine().reg(kRegPC), 2);
    EXPECT_EQ(rig.parts.Text2[IndexOf(kRegPC)].text(), "0002");
    EXPECT_EQ(rig.parts.Text1[IndexOf(kRegPC)].text(), "0000 0000 0000 0010");

    // A list with nothing selected has index -1. The PC stores it as it is, and the panel turns it
    // into dashes.
    rig.parts.InstructionList.setListIndex(-1);
    rig.machine().ShowPC(rig.parts.lines.selected());
    EXPECT_EQ(rig.machine().reg(kRegPC), -1);
    EXPECT_EQ(rig.parts.Text2[IndexOf(kRegPC)].text(), "----");
    EXPECT_EQ(rig.parts.Text1[IndexOf(kRegPC)].text(), "---- ---- ---- ----");
}

// ---------------------------------------------------------------------------------------
// Flags

TEST(MachineFlags, SetAndClearChangeOnlyTheirOwnPosition) {
    struct Case {
        int position;
        bool set;
        const char* before;  // the CCR text
        const char* after;
        std::int32_t value;
        const char* hex;
    };
    // The value follows from the text: 1011 1011 is BB, and setting Z adds 4 to make BF; clearing
    // Z in FF takes 4 away to make FB. The last row sets a flag that is already set and must
    // change nothing.
    const Case cases[] = {
        {kFlagZ, true, "0000 0000", "0000 0100", 0x04, "04"},
        {kFlagZ, true, "1011 1011", "1011 1111", 0xBF, "bf"},
        {kFlagZ, false, "1111 1111", "1111 1011", 0xFB, "fb"},
        {kFlagS, true, "0000 0000", "1000 0000", 0x80, "80"},
        {kFlagX, true, "0000 0001", "0100 0001", 0x41, "41"},
        {kFlagH, true, "0000 0000", "0010 0000", 0x20, "20"},
        {kFlagI, false, "1111 0000", "1110 0000", 0xE0, "e0"},
        {kFlagN, true, "0000 0000", "0000 1000", 0x08, "08"},
        {kFlagV, true, "0000 0000", "0000 0010", 0x02, "02"},
        {kFlagC, true, "0000 0000", "0000 0001", 0x01, "01"},
        {kFlagC, false, "0000 0001", "0000 0000", 0x00, "00"},
        {kFlagN, true, "0000 1000", "0000 1000", 0x08, "08"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.set ? "set " : "clear ") << c.position << " in " << c.before);
        WindowRig rig;
        // Only the box is given the starting digits, not the register. The value expected
        // afterwards contains them, so the flag change has to start from this text.
        rig.parts.Text1[IndexOf(kRegCCR)].setText(c.before);
        rig.machine().setFlagTo(c.position, c.set);
        EXPECT_EQ(rig.parts.Text1[IndexOf(kRegCCR)].text(), c.after);
        EXPECT_EQ(rig.machine().reg(kRegCCR), c.value);
        EXPECT_EQ(rig.parts.Text2[IndexOf(kRegCCR)].text(), c.hex);
        EXPECT_EQ(rig.machine().flag(c.position), c.set ? 1 : 0);
    }
}

TEST(MachineFlags, SettingZAddsFourToTheCcrAndKeepsTheOtherFlags) {
    WindowRig rig;
    rig.machine().SetFlag(kFlagS);
    rig.machine().SetFlag(kFlagI);
    rig.setFlags("NzVc");
    // S, I, N and V stand for 80, 10, 08 and 02, together 9A. Setting Z adds 04 and gives 9E,
    // which is 1001 1110 in the box.
    const std::int32_t before = rig.machine().reg(kRegCCR);
    const std::string flagsBefore = rig.machine().FlagsString();
    ASSERT_EQ(flagsBefore, "SxhINzVc");
    rig.machine().SetFlag(kFlagZ);
    EXPECT_EQ(rig.machine().reg(kRegCCR), before + 4);
    EXPECT_EQ(rig.machine().FlagsString(), "SxhINZVc");
    EXPECT_EQ(rig.parts.Text1[IndexOf(kRegCCR)].text(), "1001 1110");
}

TEST(MachineFlags, CcrChangedAsAWholeRereadsOnlyHNZVC) {
    struct Case {
        const char* name;
        std::vector<int> setFirst;  // through SetFlag
        std::int32_t ccr;           // then written as TAP does
        const char* flags;
    };
    const Case cases[] = {
        {"S, X and I kept set", {kFlagS, kFlagX, kFlagI}, 0x0F, "SXhINZVC"},
        {"S, X and I kept clear", {}, 0xFF, "sxHiNZVC"},
        {"flags cleared by a zero", {kFlagS, kFlagN, kFlagC, kFlagH}, 0x00, "Sxhinzvc"},
        {"only H", {kFlagX}, 0x20, "sXHinzvc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRig rig;
        for (int position : c.setFirst) rig.machine().SetFlag(position);
        // A write to the whole CCR takes these three calls in this order: store the number, show
        // its digits, then refresh what depends on them. The flag string is read only after the
        // last.
        rig.machine().setRegister(kRegCCR, c.ccr);
        rig.machine().ShowRegister(kRegCCR);
        rig.machine().RefreshFlags(kRegCCR);
        EXPECT_EQ(rig.machine().FlagsString(), c.flags);
    }
}

TEST(MachineFlags, TapKeepsSXAndIEntries) {
    WindowRig rig;
    rig.machine().SetFlag(kFlagS);
    rig.machine().SetFlag(kFlagI);
    rig.setReg(kRegA, 0x05);
    rig.execute(code::TAP, kRegA, kModeNone, 0);
    EXPECT_EQ(rig.machine().reg(kRegCCR), 0x05);
    EXPECT_EQ(rig.parts.Text1[IndexOf(kRegCCR)].text(), "0000 0101");
    EXPECT_EQ(rig.machine().FlagsString(), "SxhInZvC");
    EXPECT_EQ(rig.parts.Text4[0].text(), "1");
}

TEST(MachineFlags, FlagsStringShowsSetFlagsInUpperCase) {
    struct Case {
        std::vector<int> set;
        const char* text;
    };
    // Each flag is set alone once, so two letters in exchanged places would show; the first and
    // last rows add none and all eight.
    const Case cases[] = {
        {{}, "sxhinzvc"},
        {{kFlagC}, "sxhinzvC"},
        {{kFlagN}, "sxhiNzvc"},
        {{kFlagS}, "Sxhinzvc"},
        {{kFlagX}, "sXhinzvc"},
        {{kFlagH}, "sxHinzvc"},
        {{kFlagI}, "sxhInzvc"},
        {{kFlagZ}, "sxhinZvc"},
        {{kFlagV}, "sxhinzVc"},
        {{kFlagS, kFlagX, kFlagH, kFlagI, kFlagN, kFlagZ, kFlagV, kFlagC}, "SXHINZVC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WindowRig rig;
        for (int position : c.set) rig.machine().SetFlag(position);
        EXPECT_EQ(rig.machine().FlagsString(), c.text);
    }
}

TEST(MachineFlags, SetNZLooksAtBitSevenOnly) {
    struct Case {
        Register reg;
        std::int32_t value;
        bool n, z;
    };
    // N comes from bit 7 at either width: D = 0080 sets it, while X = 8000 does not, although its
    // top bit is 1. Z looks at the whole value, so 8000 and 0100 are not zero even though their
    // lower bytes are.
    const Case cases[] = {
        {kRegA, 0x00, false, true},  {kRegA, 0x7F, false, false}, {kRegA, 0x80, true, false},
        {kRegB, 0xFF, true, false},  {kRegD, 0x0100, false, false}, {kRegD, 0x0080, true, false},
        {kRegX, 0x8000, false, false}, {kRegX, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reg " << c.reg << " = " << c.value);
        WindowRig rig;
        rig.setFlags(c.n ? "nZ" : "Nz");  // the opposite of what is expected
        rig.machine().setRegister(c.reg, c.value);
        rig.machine().SetNZ(c.reg);
        EXPECT_EQ(rig.machine().isSet(kFlagN), c.n);
        EXPECT_EQ(rig.machine().isSet(kFlagZ), c.z);
    }
}

TEST(MachineFlags, CarryBoxesFollowC) {
    WindowRig rig;
    rig.setFlags("C");
    EXPECT_EQ(rig.parts.Text4[0].text(), "1");
    EXPECT_EQ(rig.parts.Text4[1].text(), "1");
    rig.setFlags("c");
    EXPECT_EQ(rig.parts.Text4[0].text(), "0");
    EXPECT_EQ(rig.parts.Text4[1].text(), "0");
}

// ---------------------------------------------------------------------------------------
// Condition summary

TEST(MachineConditions, SummaryAndBoxForEachCombination) {
    struct Case {
        const char* flags;
        // signed less, less or equal, greater or equal, greater; unsigned lower, lower or
        // same, higher or same, higher
        const char* summary;
        const char* signedMarks;
        const char* unsignedMarks;
    };
    // Signed less holds when N and V differ, and Z adds "or equal"; unsigned lower is C, and Z or
    // C gives "lower or same". For NZvc, N and V differ, so the signed half is 1100, and Z without
    // C makes the unsigned half 0110. When both less and equal apply, the box shows the less mark.
    const Case cases[] = {
        {"nzvc", "00110011", ">  ", ">  "},
        {"nZvc", "01100110", " = ", " = "},
        {"Nzvc", "11000011", "  <", ">  "},
        {"nzVc", "11000011", "  <", ">  "},
        {"NzVc", "00110011", ">  ", ">  "},
        {"NZVc", "01100110", " = ", " = "},
        {"NZvc", "11000110", "  <", " = "},
        {"nzvC", "00111100", ">  ", "  <"},
        {"nZvC", "01101100", " = ", "  <"},
        {"NzvC", "11001100", "  <", "  <"},
        {"NZVC", "01101100", " = ", "  <"},
        {"nZVC", "11001100", "  <", "  <"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        WindowRig rig;
        rig.setFlags(c.flags);
        const ConditionSummary& s = rig.machine().conditions();
        // The order must match the digits of the summary strings in the table, which are compared
        // place by place.
        const bool got[] = {s.signedLess,    s.signedLessOrEqual,   s.signedGreaterOrEqual, s.signedGreater,
                            s.unsignedLower, s.unsignedLowerOrSame, s.unsignedHigherOrSame, s.unsignedHigher};
        std::string summary;
        for (bool b : got) summary.push_back(b ? '1' : '0');
        EXPECT_EQ(summary, c.summary);
        EXPECT_EQ(rig.parts.Text6.text(), Conditions(c.signedMarks, c.unsignedMarks));
        EXPECT_EQ(rig.parts.Text6.fontSize(), 10);
    }
}

TEST(MachineConditions, FollowACcrWrittenAsAWhole) {
    WindowRig rig;
    rig.machine().setRegister(kRegCCR, 0x05);  // Z and C
    rig.machine().ShowRegister(kRegCCR);
    rig.machine().RefreshFlags(kRegCCR);
    // Z and C are both set: C makes "higher or same" false, and either one makes "lower or same"
    // true. The box shows equal for the signed side, where N and V agree, and less for the
    // unsigned side.
    EXPECT_TRUE(rig.machine().conditions().unsignedLowerOrSame);
    EXPECT_FALSE(rig.machine().conditions().unsignedHigherOrSame);
    EXPECT_EQ(rig.parts.Text6.text(), Conditions(" = ", "  <"));
}

// ---------------------------------------------------------------------------------------
// Memory

TEST(MachineMemory, ReadMemoryReturnsBytesAndHighFirstWords) {
    struct Case {
        int address;
        int width;
        std::int32_t value;
    };
    // A word takes its upper byte from the lower address: 12 at $10 and 34 at $11 read as 1234. A
    // word with one byte outside the RAM reads as 0 as a whole, so $1FF gives 0 and not AB00, and
    // -1 gives 0 and not the 01 held at $000.
    const Case cases[] = {
        {0x10, 16, 0x1234}, {0x10, 8, 0x12},   {0x11, 8, 0x34},    {0x11, 16, 0x3456},
        {0x1FF, 8, 0xAB},   {0x1FE, 16, 0xCDAB}, {0x000, 16, 0x0102},
        // outside the RAM
        {0x1FF, 16, 0},     {0x200, 8, 0},     {-1, 8, 0},         {-1, 16, 0},
    };
    BareMachine bare;
    Machine& m = bare.machine;
    m.writeRam(0x00, 0x01);
    m.writeRam(0x01, 0x02);
    m.writeRam(0x10, 0x12);
    m.writeRam(0x11, 0x34);
    m.writeRam(0x12, 0x56);
    m.writeRam(0x1FE, 0xCD);
    m.writeRam(0x1FF, 0xAB);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ReadMemory(" << c.address << ", " << c.width << ")");
        EXPECT_EQ(m.ReadMemory(c.address, c.width), c.value);
    }
}

TEST(MachineMemory, WritesOutsideTheRamChangeNothing) {
    BareMachine bare;
    Machine& m = bare.machine;
    std::vector<int> hooked;
    // Both hooks add to one list, so a single check shows that neither the ports nor the grid
    // heard of these addresses.
    m.onPortWritten = [&](int a) { hooked.push_back(a); };
    m.onGridWritten = [&](int a) { hooked.push_back(a); };
    // The values just past each end come first, then the largest int, where adding 1 to find a
    // grid row would overflow, and a number far below zero.
    for (int address : {-1, 0x200, 0x7FFFFFFF, -1000}) {
        m.writeRam(address, 0x55);
        m.MemoryWritten(address);
        EXPECT_EQ(m.ram(address), 0);
    }
    EXPECT_TRUE(hooked.empty());
    // Looks for a write that landed elsewhere. An address cut to nine bits, for example, would
    // turn $200 into 0 and -1 into $1FF and leave 55 there.
    for (int address = 0; address <= kLastAddress; ++address) ASSERT_EQ(m.ram(address), 0) << address;
}

TEST(MachineMemory, WriteKeepsTheLowByte) {
    BareMachine bare;
    // 1AB loses its upper digit and leaves AB; -1 has its low eight bits set and leaves FF.
    bare.machine.writeRam(0x10, 0x1AB);
    EXPECT_EQ(bare.machine.ram(0x10), 0xAB);
    bare.machine.writeRam(0x11, -1);
    EXPECT_EQ(bare.machine.ram(0x11), 0xFF);
}

TEST(MachineMemory, PortReadHookRunsBeforeTheValueIsTaken) {
    BareMachine bare;
    Machine& m = bare.machine;
    std::vector<int> reads;
    m.onPortRead = [&](int address) {
        reads.push_back(address);
        // The hook puts the byte in place during the read. A result of 5A and not the earlier 0
        // shows that the value is fetched after the hook has run.
        if (address == 0x1F2) m.writeRam(0x1F2, 0x5A);
    };
    m.writeRam(0x1F1, 0x01);
    EXPECT_EQ(m.ReadMemory(0x1F2, 8), 0x5A);
    EXPECT_EQ(reads, (std::vector<int>{0x1F2}));

    reads.clear();
    // Clears the byte again, so the 5A in the word below can only come from the hook's second run.
    // A word read calls the hook for each of its bytes, lower address first.
    m.writeRam(0x1F2, 0);
    EXPECT_EQ(m.ReadMemory(0x1F1, 16), 0x015A);
    EXPECT_EQ(reads, (std::vector<int>{0x1F1, 0x1F2}));

    reads.clear();
    // The range is checked before the hook runs: the word at $1FF calls it for neither byte,
    // although $1FF itself lies inside the RAM.
    m.ReadMemory(0x1FF, 16);
    m.ReadMemory(0x200, 8);
    EXPECT_TRUE(reads.empty());
}

TEST(MachineMemory, MemoryWrittenLetsThePortReactAndRefreshesTheGrid) {
    WindowRig rig;
    std::vector<int> ports;
    // Widens the watched range to the whole RAM, so that an ordinary address such as $10 counts as
    // a port in this test.
    rig.machine().watchPorts(0, kLastAddress);
    rig.machine().onPortWritten = [&](int a) { ports.push_back(a); };
    rig.machine().writeRam(0x10, 0x3A);
    // Storing and announcing are separate steps. The hook hears of the address exactly once, from
    // this call and not from writeRam.
    rig.machine().MemoryWritten(0x10);
    EXPECT_EQ(ports, (std::vector<int>{0x10}));
    // The byte at an address has its cell in row address + 1, column 1, so $10 is in row 11
    // hexadecimal. The refresh also moves the grid's current cell there and leaves the next row
    // with its starting text.
    EXPECT_EQ(rig.parts.Grid1.text(0x11, 1), "3a");
    EXPECT_EQ(rig.parts.Grid1.row(), 0x11);
    EXPECT_EQ(rig.parts.Grid1.col(), 1);
    EXPECT_EQ(rig.parts.Grid1.text(0x12, 1), "$00");
}

}  // namespace
}  // namespace hc11
