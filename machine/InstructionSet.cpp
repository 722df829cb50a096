#include "machine/InstructionSet.h"

namespace hc11 {

namespace {
using F = Family;
using O = OperandKind;
using D = Display;
}  // namespace

const std::array<Instruction, kInstructionCount> kInstructionSet{{
    /* 0 */ {"LDA", "LDA", F::LoadStore, O::Value, D::Register},
    /* 1 */ {"STA", "STA", F::LoadStore, O::Store, D::Nothing},
    /* 2 */ {"ADD", "ADD", F::Addition, O::Value, D::Register},
    /* 3 */ {"SUB", "SUB", F::Subtraction, O::Value, D::Register},
    /* 4 */ {"ADC", "ADC", F::Addition, O::Value, D::Register},
    /* 5 */ {"SBC", "SBC", F::Subtraction, O::Value, D::Register},
    /* 6 */ {"ASL", "ASL", F::Shift, O::Modify, D::RegisterUnlessMemory},
    /* 7 */ {"LSL", "LSL", F::Shift, O::Modify, D::RegisterUnlessMemory},
    /* 8 */ {"ROL", "ROL", F::Shift, O::Modify, D::RegisterUnlessMemory},
    /* 9 */ {"CLR", "CLR", F::ClearNegCom, O::Modify, D::RegisterUnlessMemory},
    /* 10 */ {"NEG", "NEG", F::ClearNegCom, O::Modify, D::RegisterUnlessMemory},
    /* 11 */ {"COM", "COM", F::ClearNegCom, O::Modify, D::RegisterUnlessMemory},
    /* 12 */ {"ABA", "ABA", F::Addition, O::None, D::MakeA},
    /* 13 */ {"SBA", "SBA", F::Subtraction, O::None, D::MakeA},
    /* 14 */ {"SEC", "SEC", F::FlagsAndOthers, O::None, D::Nothing},
    /* 15 */ {"CLC", "CLC", F::FlagsAndOthers, O::None, D::Nothing},
    /* 16 */ {"DAA", "DAA", F::DecimalAdjust, O::None, D::MakeA},
    /* 17 */ {"ORA", "ORA", F::Logic, O::Value, D::Register},
    /* 18 */ {"AND", "AND", F::Logic, O::Value, D::Register},
    /* 19 */ {"EOR", "EOR", F::Logic, O::Value, D::Register},
    /* 20 */ {"TBA", "TBA", F::Transfer, O::None, D::MakeA},
    /* 21 */ {"TAB", "TAB", F::Transfer, O::None, D::MakeB},
    /* 22 */ {"CBA", "CBA", F::Subtraction, O::None, D::Nothing},
    /* 23 */ {"INC", "INC", F::IncDec, O::Modify, D::RegisterUnlessMemory},
    /* 24 */ {"DEC", "DEC", F::IncDec, O::Modify, D::RegisterUnlessMemory},
    /* 25 */ {"CLV", "CLV", F::FlagsAndOthers, O::None, D::Nothing},
    /* 26 */ {"SEV", "SEV", F::FlagsAndOthers, O::None, D::Nothing},
    /* 27 */ {"BRA", "BRA", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 28 */ {"", "", F::NotImplemented, O::None, D::Nothing},
    /* 29 */ {"", "", F::NotImplemented, O::None, D::Nothing},
    /* 30 */ {"BNE", "BNE", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 31 */ {"BEQ", "BEQ", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 32 */ {"EQU", "EQU", F::Pseudo, O::None, D::Nothing},
    /* 33 */ {"   ", "   ", F::Pseudo, O::None, D::Nothing},
    /* 34 */ {"*  ", "*  ", F::Pseudo, O::None, D::Nothing},
    /* 35 */ {"ORG", "ORG", F::Pseudo, O::Value, D::ProgramCounter},
    /* 36 */ {"LD", "LD", F::LoadStore, O::Value, D::Register},
    /* 37 */ {"ST", "ST", F::LoadStore, O::Store, D::Nothing},
    /* 38 */ {"IN", "IN", F::IncDec, O::OwnRegister, D::Register},
    /* 39 */ {"DE", "DE", F::IncDec, O::OwnRegister, D::Register},
    /* 40 */ {"CP", "CP", F::Subtraction, O::Value, D::Nothing},
    /* 41 */ {"TSX", "TSX", F::Transfer, O::None, D::IndexAndStack},
    /* 42 */ {"TXS", "TXS", F::Transfer, O::None, D::IndexAndStack},
    /* 43 */ {"TSY", "TSY", F::Transfer, O::None, D::IndexAndStack},
    /* 44 */ {"TYS", "TYS", F::Transfer, O::None, D::IndexAndStack},
    /* 45 */ {"XGDX", "XGDX", F::Transfer, O::None, D::Exchange},
    /* 46 */ {"XGDY", "XGDY", F::Transfer, O::None, D::Exchange},
    /* 47 */ {"PSHA", "PSH", F::Stack, O::None, D::Nothing},
    /* 48 */ {"PULA", "PUL", F::Stack, O::None, D::Nothing},
    /* 49 */ {"JMP", "JMP", F::Jump, O::AbsoluteTarget, D::ProgramCounter},
    /* 50 */ {"JSR", "JSR", F::Jump, O::AbsoluteTarget, D::ProgramCounter},
    /* 51 */ {"BSR", "BSR", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 52 */ {"RTS", "RTS", F::Jump, O::None, D::ProgramCounter},
    /* 53 */ {"TAP", "TAP", F::Transfer, O::None, D::Ccr},
    /* 54 */ {"TPA", "TPA", F::Transfer, O::None, D::A},
    /* 55 */ {"TST", "TST", F::Subtraction, O::Modify, D::RegisterUnlessMemory},
    /* 56 */ {"BSET", "BSET", F::NotImplemented, O::None, D::Nothing},
    /* 57 */ {"BCLR", "BCLR", F::NotImplemented, O::None, D::Nothing},
    /* 58 */ {"BRSET", "BRSET", F::NotImplemented, O::None, D::Nothing},
    /* 59 */ {"BRCLR", "BRCLR", F::NotImplemented, O::None, D::Nothing},
    /* 60 */ {"ALSD", "ALSD", F::NotImplemented, O::None, D::Nothing},
    /* 61 */ {"LSLD", "LSLD", F::NotImplemented, O::None, D::Nothing},
    /* 62 */ {"CMP", "CMP", F::Subtraction, O::Value, D::Nothing},
    /* 63 */ {"BIT", "BIT", F::Logic, O::Value, D::Nothing},
    /* 64 */ {"BLS", "BLS", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 65 */ {"BLO", "BLO", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 66 */ {"BHS", "BHS", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 67 */ {"BHI", "BHI", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 68 */ {"BLE", "BLE", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 69 */ {"BLT", "BLT", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 70 */ {"BGE", "BGE", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 71 */ {"BGT", "BGT", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 72 */ {"BMI", "BMI", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 73 */ {"BPL", "BPL", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 74 */ {"BCS", "BCS", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 75 */ {"BCC", "BCC", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 76 */ {"BVS", "BVS", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 77 */ {"BVC", "BVC", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 78 */ {"MUL", "MUL", F::MultiplyDivide, O::None, D::MultiplyDivide},
    /* 79 */ {"IDIV", "IDIV", F::MultiplyDivide, O::None, D::MultiplyDivide},
    /* 80 */ {"FDIV", "FDIV", F::MultiplyDivide, O::None, D::MultiplyDivide},
    /* 81 */ {"NOP", "NOP", F::FlagsAndOthers, O::None, D::Nothing},
    /* 82 */ {"STOP", "STOP", F::Pseudo, O::None, D::Nothing},
    /* 83 */ {"START", "START", F::Pseudo, O::None, D::Nothing},
    /* 84 */ {"OUTA", "OUT", F::FlagsAndOthers, O::None, D::Nothing},
    /* 85 */ {"FCB", "FCB", F::Pseudo, O::Value, D::ProgramCounter},
}};

const Instruction& InstructionFor(int mnemonicCode) {
    if (mnemonicCode < 0 || mnemonicCode >= kInstructionCount) return kInstructionSet[28];
    return kInstructionSet[static_cast<std::size_t>(mnemonicCode)];
}

bool TakesTargetLine(int mnemonicCode) {
    const OperandKind kind = InstructionFor(mnemonicCode).operand;
    return kind == OperandKind::RelativeTarget || kind == OperandKind::AbsoluteTarget;
}

bool TakesEquateOperand(int mnemonicCode) {
    const OperandKind kind = InstructionFor(mnemonicCode).operand;
    return kind == OperandKind::Value || kind == OperandKind::Modify || kind == OperandKind::Store;
}

}  // namespace hc11
