// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A click on a mnemonic button: the instruction is performed at once with the palette's
// register and mode, asking for what it needs, and recorded as a line.

#include "entry/EntryQuestions.h"
#include "entry/Palette.h"
#include "machine/InstructionExecutor.h"
#include "machine/Machine.h"
#include "program/ProgramLines.h"

namespace hc11 {

class InstructionEntry {
public:
    InstructionEntry(Palette& palette, ProgramLines& lines, Machine& machine, InstructionExecutor& executor);

    // Where the questions go; without any, every question reads as cancelled.
    void setQuestions(EntryQuestions* questions) { questions_ = questions; }
    EntryQuestions* questions() const { return questions_; }

    // Enters the instruction of mnemonic code `code` with the palette's register and mode.
    void enter(MnemonicCode code);
    // The mnemonic buttons' Click event.
    void Command2_Click(int index) { enter(MnemonicNumbered(index)); }

private:
    Palette& palette_;
    ProgramLines& lines_;
    Machine& machine_;
    InstructionExecutor& executor_;
    EntryQuestions* questions_ = nullptr;
};

}  // namespace hc11
