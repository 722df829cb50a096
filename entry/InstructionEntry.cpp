// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/InstructionEntry.h"

namespace hc11 {

namespace {
// Entered by naming or writing text only; the machine is not involved.
bool namesOrWritesOnly(MnemonicCode code) {
    return code == code::EQU || code == code::LABEL || code == code::COMMENT || code == code::START ||
           code == code::STOP;
}
}  // namespace

InstructionEntry::InstructionEntry(Palette& palette, ProgramLines& lines, Machine& machine,
                                   InstructionExecutor& executor)
    : palette_(palette), lines_(lines), machine_(machine), executor_(executor) {}

void InstructionEntry::enter(MnemonicCode code) {
    // A target picked in the list is taken from the selected line; with none selected the
    // pick leaves the last line selected, and the offset is taken from there.
    if (TakesTargetLine(code) && !palette_.useLabels() && lines_.selected() < 0 && lines_.count() > 0) {
        lines_.box().setListIndex(lines_.count() - 1);
    }
    if (namesOrWritesOnly(code)) {
        if (questions_) questions_->enterPseudoInstruction(code);
    } else {
        ExecutionRequest request;
        request.code = code;
        request.reg = palette_.currentRegister();
        request.mode = palette_.currentMode();
        request.invocation = Invocation::Entry;
        request.entry = questions_;
        request.shiftRight = palette_.shiftRight();
        request.editMode = lines_.editMode();
        request.selectedLine = lines_.selected();
        request.lineCount = lines_.count();
        const Outcome outcome = executor_.PerformInstruction(request);
        if (outcome.currentRegister != kRegNone) palette_.makeCurrentRegister(outcome.currentRegister);
        const bool abandoned = questions_ && questions_->abandoned();
        if (outcome.line && !abandoned) lines_.WriteInstructionLine(*outcome.line);
    }
    machine_.ShowPC(lines_.selected());
}

}  // namespace hc11
