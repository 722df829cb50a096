#include "machine/InstructionExecutor.h"

#include "machine/MachineMessages.h"
#include "numtext/NumberText.h"
#include "platform/Platform.h"

namespace hc11 {

InstructionExecutor::InstructionExecutor(Machine& machine, OperandAddressing& addressing, TextBox& statusBox,
                                         Platform& platform)
    : machine_(machine), addressing_(addressing), status_(statusBox), platform_(platform) {}

Outcome InstructionExecutor::PerformInstruction(ExecutionRequest& request) {
    Outcome outcome;
    const OperandState state = request.invocation == Invocation::Entry ? OperandState::Ask : OperandState::FromLine;
    PerformDecoded(DecodeOperation(request.code, request.reg, request.mode, state), request, outcome);
    return outcome;
}

void InstructionExecutor::PerformDecoded(const DecodedOperation& op, ExecutionRequest& request, Outcome& outcome) {
    const Instruction& instruction = *op.instruction;
    if (instruction.family == Family::NotImplemented) {
        platform_.showMessage(messageBox(std::string(msg::kNotImplemented), MsgButtons::OK, MsgIcon::None, ""));
        return;
    }
    const bool entering = request.invocation == Invocation::Entry;
    if (entering) request.operand = Operand{};
    Step s{request, instruction, entering, op.code, op.reg, op.mode, op.width, request.operand, op.state, 0, outcome};
    fetch(s);
    execute(s);
}

void InstructionExecutor::fetch(Step& s) {
    OperandEntry* entry = s.request.entry;
    const std::optional<OperandAccess> access = FirstOperandAccess(s.instruction.operand, s.mode, s.width);
    auto get = [&] {
        const Fetched f = addressing_.GetOPerand2(false, s.operand, s.state, access->mode, 0, access->width, entry);
        s.state = f.state;
        return f.value;
    };
    switch (s.instruction.operand) {
        case OperandKind::Value: s.value = get(); break;
        case OperandKind::Modify:
            if (!access) {
                s.value = machine_.reg(s.reg);
            } else {
                s.reg = kRegNone;
                s.width = access->width;
                s.value = get();
            }
            break;
        case OperandKind::OwnRegister:
            s.value = machine_.reg(s.reg);
            s.mode = kModeImmediate;
            break;
        case OperandKind::RelativeTarget:
        case OperandKind::AbsoluteTarget:
            get();
            s.value = s.operand.value;
            // A recorded offset is an 8-bit two's complement number; a label, or a line
            // picked at entry, is a line index.
            if (s.instruction.operand == OperandKind::RelativeTarget && !s.entering && s.operand.text.empty() &&
                s.value >= 128)
                s.value -= 256;
            break;
        case OperandKind::Store:
        case OperandKind::None: break;
    }
}

void InstructionExecutor::execute(Step& s) {
    switch (s.instruction.family) {
        case Family::LoadStore: loadStore(s); break;
        case Family::Transfer: transfer(s.code); break;
        case Family::Addition: add(s.code, s.reg, s.value); break;
        case Family::Subtraction: subtract(s.code, s.reg, s.value, s.width); break;
        case Family::IncDec: incrementDecrement(s); break;
        case Family::ClearNegCom: clearNegateComplement(s); break;
        case Family::Logic: logic(s.code, s.reg, s.value); break;
        case Family::Shift: shift(s); break;
        case Family::DecimalAdjust: decimalAdjust(); break;
        case Family::MultiplyDivide: multiplyDivide(s); return;
        case Family::FlagsAndOthers: flagsAndOthers(s.code, s.reg); break;
        case Family::Pseudo:
            // Names, values and text lines leave the machine alone; entering them is the
            // palette's business.
            if (s.code != code::ORG && s.code != code::FCB) return;
            pseudo(s);
            break;
        case Family::Branch:
        case Family::Jump:
        case Family::Stack: flow(s); break;
        case Family::NotImplemented: return;
    }
    display(s);
    if (s.entering) record(s);
}

void InstructionExecutor::display(Step& s) {
    auto show = [&](int r, bool withFlags) {
        machine_.ShowRegister(r);
        if (withFlags) machine_.RefreshFlags(r);
    };
    Outcome& out = s.outcome;
    switch (s.instruction.display) {
        case Display::Nothing: break;
        case Display::Register: show(s.reg, true); break;
        case Display::RegisterUnlessMemory:
            if (s.reg != kRegNone) show(s.reg, true);
            break;
        case Display::MakeA:
            show(kRegA, true);
            out.currentRegister = kRegA;
            break;
        case Display::MakeB:
            show(kRegB, true);
            out.currentRegister = kRegB;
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
            if (s.code == code::IDIV) show(kRegX, true);
            break;
        case Display::ProgramCounter: show(kRegPC, false); break;
    }
}

void InstructionExecutor::record(Step& s) {
    const int code = s.code;
    const int mode = s.mode;
    const std::string& text = s.operand.text;
    const std::int32_t operand = s.operand.value;
    auto line = [&](std::string operandText, int lineMode, int lineReg, int symbol) {
        s.outcome.line = RecordedLine{code, "", std::move(operandText), lineMode, lineReg, symbol};
    };
    // The operand as the line shows it: a chosen name, or "$" and the value in hexadecimal.
    auto operandText = [&](int digits) { return text.empty() ? "$" + Num2HexStr(operand, digits * 4) : text; };
    auto valueDigits = [&] {
        if (mode == kModeExtended || code == code::ORG) return 4;
        if (code == code::FCB) return 2;
        return RegisterWidth(s.reg) / 4;
    };
    switch (s.instruction.operand) {
        case OperandKind::Value: line(operandText(valueDigits()), mode, s.reg, s.operand.symbol); break;
        case OperandKind::Store:
            // A refused immediate store leaves no line that would fail on every run.
            if (mode != kModeImmediate) line(operandText(valueDigits()), mode, s.reg, s.operand.symbol);
            break;
        case OperandKind::Modify:
            if (s.reg != kRegNone) line("", kModeImmediate, s.reg, -1);
            else line(operandText(valueDigits()), mode, kRegNone, s.operand.symbol);
            break;
        case OperandKind::OwnRegister: line("", kModeImmediate, s.reg, -1); break;
        case OperandKind::RelativeTarget: {
            // The offset as an 8-bit two's complement number.
            std::int32_t offset = operand;
            if (text.empty() && offset < 0) offset = 256 + offset - (s.request.editMode == EditMode::Append ? 1 : 0);
            line(text.empty() ? "$" + Num2HexStr(offset, 8) : text, kModeTarget, kRegNone, s.operand.symbol);
            break;
        }
        case OperandKind::AbsoluteTarget: line(operandText(4), kModeTarget, kRegNone, s.operand.symbol); break;
        case OperandKind::None:
            if (s.instruction.family == Family::Stack || code == code::OUTA) {
                line("", kModeNone, s.reg, -1);
            } else {
                line("", kModeNone, kRegNone, -1);
            }
            break;
    }
}

}  // namespace hc11
