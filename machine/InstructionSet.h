#pragma once
// The instruction set: one row per mnemonic code (the index of the instruction's palette
// button). The dispatcher, the line writer, the symbol tables and the palette all read it.

#include <array>
#include <string_view>

namespace hc11 {

enum class Family {
    LoadStore,
    Transfer,
    Addition,
    Subtraction,  // subtractions, compares and tests
    IncDec,
    ClearNegCom,
    Logic,
    Shift,
    DecimalAdjust,
    MultiplyDivide,
    FlagsAndOthers,
    Pseudo,
    Branch,  // relative branches, BSR included
    Jump,    // JMP, JSR, RTS
    Stack,
    NotImplemented,
};

// How PerformInstruction obtains the operand before executing.
enum class OperandKind {
    None,
    Value,           // GetOPerand2 in the line's mode
    Store,           // written with PutOperand while executing
    Modify,          // mode 0: the register itself; otherwise a memory byte
    OwnRegister,     // INX and the like: the register's value, mode 0
    RelativeTarget,  // a target line, sign-extended from 8 bits
    AbsoluteTarget,  // a target line, not sign-extended
};

// Which registers are shown after executing.
enum class Display {
    Nothing,
    Register,            // the register, with the flags
    RegisterUnlessMemory,
    MakeA,               // A with the flags; A becomes the palette's register
    MakeB,               // B with the flags; B becomes the palette's register
    IndexAndStack,       // X, Y and SP
    Exchange,            // D with the flags, X and Y
    Ccr,
    A,
    MultiplyDivide,      // D (and X for IDIV) with the flags
    ProgramCounter,
};

struct Instruction {
    std::string_view name;      // the mnemonic name table
    std::string_view lineStem;  // what the line's mnemonic field starts with
    Family family;
    OperandKind operand;
    Display display;
};

inline constexpr int kInstructionCount = 86;

// Mnemonic codes that other code names directly.
namespace code {
inline constexpr int LDA = 0, STA = 1, ADD = 2, SUB = 3, ADC = 4, SBC = 5, ASL = 6, LSL = 7, ROL = 8,
                     CLR = 9, NEG = 10, COM = 11, ABA = 12, SBA = 13, SEC = 14, CLC = 15, DAA = 16,
                     ORA = 17, AND = 18, EOR = 19, TBA = 20, TAB = 21, CBA = 22, INC = 23, DEC = 24,
                     CLV = 25, SEV = 26, BRA = 27, BNE = 30, BEQ = 31, EQU = 32, LABEL = 33,
                     COMMENT = 34, ORG = 35, LD = 36, ST = 37, IN = 38, DE = 39, CP = 40, TSX = 41,
                     TXS = 42, TSY = 43, TYS = 44, XGDX = 45, XGDY = 46, PSHA = 47, PULA = 48,
                     JMP = 49, JSR = 50, BSR = 51, RTS = 52, TAP = 53, TPA = 54, TST = 55, BSET = 56,
                     BCLR = 57, BRSET = 58, BRCLR = 59, ALSD = 60, LSLD = 61, CMP = 62, BIT = 63,
                     BLS = 64, BLO = 65, BHS = 66, BHI = 67, BLE = 68, BLT = 69, BGE = 70, BGT = 71,
                     BMI = 72, BPL = 73, BCS = 74, BCC = 75, BVS = 76, BVC = 77, MUL = 78, IDIV = 79,
                     FDIV = 80, NOP = 81, STOP = 82, START = 83, OUTA = 84, FCB = 85;
}  // namespace code

extern const std::array<Instruction, kInstructionCount> kInstructionSet;

// The row of a code; codes outside 0-85 read as the nameless, unimplemented row.
const Instruction& InstructionFor(int mnemonicCode);

// Lines that reference the address label table (branches and jumps with a target).
bool TakesTargetLine(int mnemonicCode);
// Lines whose operand may name an equate.
bool TakesEquateOperand(int mnemonicCode);

// The special lines that carry text only.
inline constexpr std::string_view kStartLine = "****START*****";
inline constexpr std::string_view kStopLine = "****STOP******";

}  // namespace hc11
