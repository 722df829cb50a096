#include "machine/InstructionExecutor.h"

#include "machine/MachineMessages.h"
#include "numtext/NumberText.h"
#include "platform/Platform.h"

namespace hc11 {

InstructionExecutor::InstructionExecutor(Machine& machine, OperandAddressing& addressing, ListBox& instructionList,
                                         TextBox& statusBox, ExecutionHost& host, Platform& platform)
    : machine_(machine),
      addressing_(addressing),
      list_(instructionList),
      status_(statusBox),
      host_(host),
      platform_(platform) {}

void InstructionExecutor::PerformInstruction(int mnemonicCode, int reg, std::int32_t& operand, int mode,
                                             std::string& operandText, int symbolIndex) {
    const Instruction& instruction = InstructionFor(mnemonicCode);
    if (instruction.family == Family::NotImplemented) {
        platform_.showMessage(messageBox(std::string(msg::kNotImplemented), MsgButtons::OK, MsgIcon::None, ""));
        return;
    }
    const bool entering = operand == kNoOperand;

    // 1. Width; ORG and FCB take immediate values of their own width.
    int width = RegisterWidth(reg);
    if (mnemonicCode == code::ORG) {
        width = 16;
        mode = kModeImmediate;
    } else if (mnemonicCode == code::FCB) {
        width = 8;
        mode = kModeImmediate;
    }

    // 2. The palette mirrors the line being run.
    if (!entering) host_.mirrorPalette(mode, reg);

    // 3. The operand.
    int symbol = symbolIndex;
    std::int32_t value = 0;
    switch (instruction.operand) {
        case OperandKind::Value:
            value = addressing_.GetOPerand2(false, operand, mode, 0, operandText, symbol, width);
            break;
        case OperandKind::Modify:
            if (mode == kModeImmediate) {
                value = machine_.reg(reg);
            } else {
                reg = kRegNone;
                width = 8;
                value = addressing_.GetOPerand2(false, operand, mode, 0, operandText, symbol, 8);
            }
            break;
        case OperandKind::OwnRegister:
            value = machine_.reg(reg);
            mode = kModeImmediate;
            break;
        case OperandKind::RelativeTarget:
        case OperandKind::AbsoluteTarget:
            addressing_.GetOPerand2(false, operand, kModeTarget, 0, operandText, symbol, 8);
            value = operand;
            // A recorded offset is an 8-bit two's complement number; a label, or a line
            // picked at entry, is a line index.
            if (instruction.operand == OperandKind::RelativeTarget && !entering && operandText.empty() && value >= 128)
                value -= 256;
            break;
        case OperandKind::Store:
        case OperandKind::None:
            break;
    }

    // 4. Execute.
    switch (instruction.family) {
        case Family::LoadStore: loadStore(mnemonicCode, reg, operand, mode, operandText, symbol, width, value); break;
        case Family::Transfer: transfer(mnemonicCode); break;
        case Family::Addition: add(mnemonicCode, reg, value); break;
        case Family::Subtraction: subtract(mnemonicCode, reg, value, width); break;
        case Family::IncDec:
            incrementDecrement(mnemonicCode, reg, value, width, operand, mode, operandText, symbol);
            break;
        case Family::ClearNegCom:
            clearNegateComplement(mnemonicCode, reg, value, operand, mode, operandText, symbol);
            break;
        case Family::Logic: logic(mnemonicCode, reg, value); break;
        case Family::Shift: shift(mnemonicCode, reg, value, operand, mode, operandText, symbol); break;
        case Family::DecimalAdjust: decimalAdjust(); break;
        case Family::MultiplyDivide: MultiplyDivide(entering, mnemonicCode); return;
        case Family::FlagsAndOthers: flagsAndOthers(mnemonicCode, reg); break;
        case Family::Pseudo:
            if (mnemonicCode != code::ORG && mnemonicCode != code::FCB) {
                // Names, values and text lines: nothing happens to the machine.
                if (entering) {
                    if (OperandEntry* entry = addressing_.operandEntry()) entry->enterPseudoInstruction(mnemonicCode);
                }
                return;
            }
            pseudo(mnemonicCode, entering, operand, value);
            break;
        case Family::Branch:
        case Family::Jump:
        case Family::Stack: {
            std::int32_t target = value;
            flow(mnemonicCode, reg, entering, target, operandText);
            if (instruction.family == Family::Stack) break;
            operand = target;
            break;
        }
        case Family::NotImplemented: return;
    }

    // 5. Show what changed.
    display(instruction, mnemonicCode, reg);

    // 6. An entry becomes a line.
    if (entering) record(mnemonicCode, reg, operand, mode, operandText, symbol);
}

void InstructionExecutor::display(const Instruction& instruction, int code, int reg) {
    auto show = [&](int r, bool withFlags) {
        machine_.ShowRegister(r);
        if (withFlags) machine_.RefreshFlags(r);
    };
    switch (instruction.display) {
        case Display::Nothing: break;
        case Display::Register: show(reg, true); break;
        case Display::RegisterUnlessMemory:
            if (reg != kRegNone) show(reg, true);
            break;
        case Display::MakeA:
            show(kRegA, true);
            host_.makeCurrentRegister(kRegA);
            break;
        case Display::MakeB:
            show(kRegB, true);
            host_.makeCurrentRegister(kRegB);
            break;
        case Display::IndexAndStack:
            show(kRegX, false);
            show(kRegY, false);
            show(kRegSP, false);
            break;
        case Display::Exchange:
            show(kRegD, true);
            show(kRegX, false);
            show(kRegY, false);
            break;
        case Display::Ccr: show(kRegCCR, true); break;
        case Display::A: show(kRegA, true); break;
        case Display::MultiplyDivide:
            show(kRegD, true);
            if (code == code::IDIV) show(kRegX, true);
            break;
        case Display::ProgramCounter: show(kRegPC, false); break;
    }
}

void InstructionExecutor::record(int code, int reg, std::int32_t operand, int mode, const std::string& text,
                                 int symbol) {
    const Instruction& instruction = InstructionFor(code);
    // The operand as the line shows it: a chosen name, or "$" and the value in hexadecimal.
    auto operandText = [&](int digits) {
        return text.empty() ? "$" + Num2HexStr(operand, digits * 4) : text;
    };
    auto valueDigits = [&] {
        if (mode == kModeExtended || code == code::ORG) return 4;
        if (code == code::FCB) return 2;
        return RegisterWidth(reg) / 4;
    };
    switch (instruction.operand) {
        case OperandKind::Value:
            host_.recordLine(code, "", operandText(valueDigits()), mode, reg, symbol);
            break;
        case OperandKind::Store:
            // A refused immediate store leaves no line that would fail on every run.
            if (mode != kModeImmediate) host_.recordLine(code, "", operandText(valueDigits()), mode, reg, symbol);
            break;
        case OperandKind::Modify:
            if (reg != kRegNone) host_.recordLine(code, "", "", kModeImmediate, reg, -1);
            else host_.recordLine(code, "", operandText(valueDigits()), mode, kRegNone, symbol);
            break;
        case OperandKind::OwnRegister: host_.recordLine(code, "", "", kModeImmediate, reg, -1); break;
        case OperandKind::RelativeTarget: {
            // The offset as an 8-bit two's complement number.
            std::int32_t offset = operand;
            if (text.empty() && offset < 0) offset = 256 + offset - (host_.editMode() == 0 ? 1 : 0);
            host_.recordLine(code, "", text.empty() ? "$" + Num2HexStr(offset, 8) : text, kModeTarget, kRegNone, symbol);
            break;
        }
        case OperandKind::AbsoluteTarget:
            host_.recordLine(code, "", operandText(4), kModeTarget, kRegNone, symbol);
            break;
        case OperandKind::None:
            if (instruction.family == Family::Stack || code == code::OUTA) {
                host_.recordLine(code, "", "", kModeNone, reg, -1);
            } else {
                host_.recordLine(code, "", "", kModeNone, kRegNone, -1);
            }
            break;
    }
}

}  // namespace hc11
