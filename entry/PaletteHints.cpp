// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/PaletteHints.h"

#include <array>

#include "controls/TextBox.h"
#include "entry/Palette.h"

namespace hc11 {

namespace {

// clang-format off
constexpr std::array<std::string_view, kInstructionCount> kHelpTexts{{
    /* 0 LDA */ "Load accumulator.",
    /* 1 STA */ "Store accumulator to memory.",
    /* 2 ADD */ "Add accumulator to memory.",
    /* 3 SUB */ "Subtract memory from accumulator.",
    /* 4 ADC */ "Add accumulator to memory with carry.",
    /* 5 SBC */ "Subtract memory from accumul. with carry.",
    /* 6 ASL */ "Arithmetic shift left\\right",
    /* 7 LSL */ "Logical shift left\\right",
    /* 8 ROL */ "Rotate left\\right",
    /* 9 CLR */ "Clear location",
    /* 10 NEG */ "2's complement location",
    /* 11 COM */ "1's complement location",
    /* 12 ABA */ "Add accumulator B to A , result to A",
    /* 13 SBA */ "Subtract accumulator B from A,result to A",
    /* 14 SEC */ "Set Carry Flag",
    /* 15 CLC */ "Clear Clear Flag",
    /* 16 DAA */ "Decimal adjust accumulator",
    /* 17 ORA */ "Logical OR accumulator with memory",
    /* 18 AND */ "Logical AND accumulator with memory",
    /* 19 EOR */ "Logical EXCLUSIVE OR accum. with memory",
    /* 20 TBA */ "Copy register B to A",
    /* 21 TAB */ "Copy register A to B",
    /* 22 CBA */ "Compare register B to A, (A-B)",
    /* 23 INC */ "Increment location",
    /* 24 DEC */ "Decrement location",
    /* 25 CLV */ "Clear overflow flag",
    /* 26 SEV */ "Set overflow flag",
    /* 27 BRA */ "Branch always",
    /* 28 */ "",
    /* 29 */ "",
    /* 30 BNE */ "Branch if not equal ( ZERO flag clear )",
    /* 31 BEQ */ "Branch if equal     ( ZERO flag set )",
    /* 32 EQU */ "Create a symbolic Caseant",
    /* 33 label */ "Place an address symbol",
    /* 34 comment */ "Insert a comment: Does nothing",
    /* 35 ORG */ "Set address location for data.  Used by fcb",
    /* 36 LD */ "16 bit Reg (D, X, Y or SP) Load",
    /* 37 ST */ "16 Bit Reg (D, X, Y or SP) Store",
    /* 38 IN */ "16 bit Reg (D, X, Y or SP) Increment",
    /* 39 DE */ "16 bit Reg (D, X, Y or SP) Decrement",
    /* 40 CP */ "16 bit Reg (D, X, Y or SP) Compare",
    /* 41 TSX */ "Transfer SP to X",
    /* 42 TXS */ "Transfer X to SP",
    /* 43 TSY */ "Transfer SP to Y",
    /* 44 TYS */ "Transfer Y to SP",
    /* 45 XGDX */ "Exchange D and X",
    /* 46 XGDY */ "Exchange D and Y",
    /* 47 PSHA */ "Push register to stack",
    /* 48 PULA */ "Pull stack to register",
    /* 49 JMP */ "Jump",
    /* 50 JSR */ "Jump to subroutine",
    /* 51 BSR */ "Branch to subroutine",
    /* 52 RTS */ "Return from subroutine",
    /* 53 TAP */ "Copy A to CCR",
    /* 54 TPA */ "Copy CCR to A",
    /* 55 TST */ "Test",
    /* 56 BSET */ "Bit set",
    /* 57 BCLR */ "Bit clear",
    /* 58 BRSET */ "Branch if bit set",
    /* 59 BRCLR */ "Branch if bit clear",
    /* 60 ALSD */ "16 Bit Reg (D) Arithmetic Shifts",
    /* 61 LSLD */ "16 Bit Reg (D) Logical Shifts",
    /* 62 CMP */ "(8 Bit) Compare",
    /* 63 BIT */ "Bit test",
    /* 64 BLS */ "(Unsigned) Branch if lower or same",
    /* 65 BLO */ "(Unsigned) Branch if lower",
    /* 66 BHS */ "(Unsigned) Branch if higher or same",
    /* 67 BHI */ "(Unsigned) Branch if higher",
    /* 68 BLE */ "(Signed) Branch if less <=",
    /* 69 BLT */ "(Signed) Branch if less <",
    /* 70 BGE */ "(Signed) Branch if >=",
    /* 71 BGT */ "(Signed) Branch if >",
    /* 72 BMI */ "(Signed) Branch if minus (Bit 7 set)",
    /* 73 BPL */ "(Signed) Branch if plus (Bit 7 clear)",
    /* 74 BCS */ "Branch if CARRY bit set",
    /* 75 BCC */ "Branch if CARRY bit clear",
    /* 76 BVS */ "Branch if overflow",
    /* 77 BVC */ "Branch if no overflow",
    /* 78 MUL */ "Multiplication",
    /* 79 IDIV */ "Integer division",
    /* 80 FDIV */ "Fractional divion",
    /* 81 NOP */ "No operation.  Does nothing",
    /* 82 STOP */ "Stop run.",
    /* 83 START */ "Set RUN-FROM-START point",
    /* 84 OUTA */ "Write reg A to status bar as an ASCII char. 0 to Clear",
    /* 85 FCB */ "Store byte at current address from ORG",
}};
// clang-format on

constexpr std::array<std::string_view, 5> kModeDescriptions{{
    "Immediate (Use it literally)",
    "Direct (8 Bit, first page of memory)",
    "Extended (16 Bit, 64K range)",
    "X Indexed (One byte forward from X)",
    "Y Indexed (One byte forward from Y)",
}};

}  // namespace

// The code's number is the row of kHelpTexts, so the table has to keep the order of the
// instruction codes. Code 30 gives "Branch if not equal ( ZERO flag clear )", while rows 28 and 29
// hold empty texts that only keep the later rows at their numbers. The view points into a string
// literal, so a caller may keep it for as long as it likes.
std::string_view HelpText(MnemonicCode mnemonicCode) {
    // operator[] of std::array checks no bounds, so a code outside the instruction rows has to
    // leave here. Its empty view then clears the status box when a hover handler passes it on.
    if (!IsInstructionRow(mnemonicCode)) return {};
    return kHelpTexts[static_cast<std::size_t>(mnemonicCode)];
}

// Works like HelpText with the mode's number as the index: mode 3 gives "X Indexed (One byte
// forward from X)". The five descriptions therefore have to stand in the order of the mode
// numbers.
std::string_view ModeDescription(AddressingMode mode) {
    // Keeps the unchecked index below within the five descriptions; a mode that is not one of the
    // options gets an empty view.
    if (!IsModeOption(mode)) return {};
    return kModeDescriptions[static_cast<std::size_t>(NumberOf(mode))];
}

// Installs one handler per control and returns; the texts are looked up later, when the mouse
// moves. The handlers hold a reference to the status box, so it has to exist for as long as the
// palette can still call them. A second call with another box replaces the handlers, and the hints
// then go to that box alone.
void ShowPaletteHintsIn(Palette& palette, TextBox& status) {
    for (const MnemonicCode code : kAllMnemonicCodes) {
        // The button's place in Command2 is its code's number, the same number that picks its help
        // text. The code is captured by value because the loop variable is gone by the time the
        // handler runs; status is captured by reference so that the handler writes to the real
        // box.
        palette.Command2[static_cast<std::size_t>(code)].onMouseMove = [&status, code] {
            status.setText(HelpText(code));
        };
    }
    palette.Frame1.onMouseMove = [&status] { status.setText(kRegisterFrameHint); };
    palette.Frame2.onMouseMove = [&status] { status.setText(kModeFrameHint); };
    // The bound comes from the option array itself. An option numbered past the five descriptions
    // would write an empty hint, since ModeDescription turns such modes away.
    for (int mode = 0; mode < palette.Option2.count(); ++mode) {
        // The option's index is the mode's number, and ModeNumbered turns it back into a mode at
        // the moment of the hover. The index is captured by value, as the loop goes on changing
        // its own copy.
        palette.Option2[mode].onMouseMove = [&status, mode] { status.setText(ModeDescription(ModeNumbered(mode))); };
    }
}

}  // namespace hc11
