// SPDX-License-Identifier: GPL-3.0-or-later
// Flow instructions: branches, jumps and subroutines move the current line of the
// instruction list while a run executes them; the stack lives in RAM and holds line
// indices as return addresses.

#include "machine/InstructionExecutor.h"
#include "machine/MachineMessages.h"
#include "platform/Platform.h"

namespace hc11 {

// Works out which line a run goes to next and keeps subroutine return lines on the RAM stack.
// Control comes in through flow, which hands stack instructions to push and pull and the rest to
// helpers that fill outcome.selectLine; that field stays -1 when the selection is not to move.
// While a line is being entered the stack and SP still change, but no line is selected; a branch
// turns its target into the offset to record instead. Conditions come from branchTaken, which
// answers false for a code it does not list.
bool InstructionExecutor::branchTaken(MnemonicCode code) const {
    const Machine& m = machine_;
    const ConditionSummary& c = m.conditions();
    switch (code) {
        case code::BRA:
        case code::BSR: return true;
        case code::BCC: return !m.isSet(kFlagC);
        case code::BCS: return m.isSet(kFlagC);
        case code::BNE: return !m.isSet(kFlagZ);
        case code::BEQ: return m.isSet(kFlagZ);
        case code::BVC: return !m.isSet(kFlagV);
        case code::BVS: return m.isSet(kFlagV);
        case code::BMI: return m.isSet(kFlagN);
        case code::BPL: return !m.isSet(kFlagN);
        case code::BGE: return c.signedGreaterOrEqual;
        case code::BGT: return c.signedGreater;
        case code::BLE: return c.signedLessOrEqual;
        case code::BLT: return c.signedLess;
        case code::BHI: return c.unsignedHigher;
        case code::BHS: return c.unsignedHigherOrSame;
        case code::BLO: return c.unsignedLower;
        case code::BLS: return c.unsignedLowerOrSame;
        default: return false;
    }
}

void InstructionExecutor::selectLineIfInList(Step& s, std::int32_t line) {
    // A target outside the list leaves the selection, which ends a run.
    if (line >= 0 && line < s.request.lineCount) s.outcome.selectLine = line;
}

void InstructionExecutor::BranchTo(Step& s, bool taken, std::int32_t& target) {
    const int selected = s.request.selectedLine;
    if (s.entering) {
        target = target - selected - 1;
        return;
    }
    if (taken) {
        // An operand with text is a label, whose value is already a line index, so nothing is
        // added to it.
        selectLineIfInList(s, s.operand.text.empty() ? selected + 1 + target : target);
    } else if (selected < s.request.lineCount - 1) {
        // A branch not taken on the last line has no line to go on to and leaves the selection
        // alone.
        s.outcome.selectLine = selected + 1;
    }
}

void InstructionExecutor::writeStackByte(std::int32_t address, std::int32_t value) {
    if (address < 0 || address > kLastAddress) {
        msg::ShowExtendedAddressError(platform_);
        return;
    }
    machine_.writeRam(address, value);
}

// A refused read counts as 0, and the callers still move SP past it.
std::int32_t InstructionExecutor::readStackByte(std::int32_t address) {
    if (address < 0 || address > kLastAddress) {
        msg::ShowExtendedAddressError(platform_);
        return 0;
    }
    return machine_.ram(address);
}

void InstructionExecutor::pushReturnLine(const Step& step) {
    Machine& m = machine_;
    const int s = step.request.selectedLine;
    // A call on the last line pushes its own index, as no line follows; in an empty list with
    // nothing selected, -1 is raised to 0.
    std::int32_t r = s < step.request.lineCount - 1 ? s + 1 : s;
    if (r < 0) r = 0;
    std::int32_t sp = m.reg(kRegSP);
    writeStackByte(sp, r % 256);
    // Adding 65535 modulo 65536 steps down by 1 and turns 0 into 65535 instead of a negative
    // address.
    sp = (sp + 65535) % 65536;
    writeStackByte(sp, r / 256);
    sp = (sp + 65535) % 65536;
    m.setRegister(kRegSP, sp);
    // The two cells just written, also when SP wrapped below 0.
    m.MemoryWritten((sp + 2) % 65536);
    m.MemoryWritten((sp + 1) % 65536);
    m.ShowRegister(kRegSP);
    m.RefreshFlags(kRegSP);
}

std::int32_t InstructionExecutor::pullReturnLine() {
    Machine& m = machine_;
    std::int32_t sp = (m.reg(kRegSP) + 1) % 65536;
    std::int32_t line = readStackByte(sp);
    sp = (sp + 1) % 65536;
    // The high byte was read first, so 1 and 44 give 1 * 256 + 44 = 300.
    line = line * 256 + readStackByte(sp);
    m.setRegister(kRegSP, sp);
    m.ShowRegister(kRegSP);
    m.RefreshFlags(kRegSP);
    return line;
}

void InstructionExecutor::push(Register reg) {
    Machine& m = machine_;
    const int width = RegisterWidth(reg);
    // pull takes the high byte from the lower address, so a 16-bit push steps down before storing:
    // from SP $00FF it stores at $00FE and leaves SP at $00FD.
    if (width == 16) m.setRegister(kRegSP, (m.reg(kRegSP) + 65535) % 65536);
    // A known address, so it is always checked.
    Operand address{m.reg(kRegSP), {}, -1};
    // Taught, a push sets the flags of a store; the CPU's changes none.
    addressing_.PutOperand(address, OperandState::Answered, kModeExtended, m.reg(reg), width, nullptr,
                           realFlags_ ? StoreFlags::None : StoreFlags::Taught);
    m.setRegister(kRegSP, (m.reg(kRegSP) + 65535) % 65536);
    m.ShowRegister(kRegSP);
    m.RefreshFlags(kRegSP);
    m.ShowRegister(reg);
    m.RefreshFlags(reg);
}

void InstructionExecutor::pull(Register reg) {
    Machine& m = machine_;
    // SP points at the cell below the last byte pushed, so it steps up before each read.
    std::int32_t sp = (m.reg(kRegSP) + 1) % 65536;
    std::int32_t value = readStackByte(sp);
    if (RegisterWidth(reg) == 16) {
        sp = (sp + 1) % 65536;
        value = value * 256 + readStackByte(sp);
    }
    m.setRegister(kRegSP, sp);
    m.setRegister(reg, value);
    m.ShowRegister(kRegSP);
    m.RefreshFlags(kRegSP);
    m.ShowRegister(reg);
    m.RefreshFlags(reg);
}

void InstructionExecutor::flow(Step& step) {
    const bool running = !step.entering;
    const int s = step.request.selectedLine;
    std::int32_t target = step.value;
    // A new line inserted before the selected one moves every later line down by one.
    if (step.entering && s >= 0 && step.request.editMode == EditMode::Insert && target >= s) ++target;

    switch (step.code) {
        // The stack rows have no display rule, so push and pull show their registers themselves.
        case code::PSHA: push(step.reg); return;
        case code::PULA: pull(step.reg); return;
        case code::JMP:
            if (running) selectLineIfInList(step, target);
            break;
        case code::JSR:
            pushReturnLine(step);
            if (running) selectLineIfInList(step, target);
            break;
        case code::RTS: {
            const std::int32_t line = pullReturnLine();
            if (running) selectLineIfInList(step, line);
            break;
        }
        case code::BSR:
            pushReturnLine(step);
            BranchTo(step, true, target);
            break;
        default: BranchTo(step, branchTaken(step.code), target); break;
    }
    // What an entered line records.
    step.operand.value = target;
}

}  // namespace hc11
