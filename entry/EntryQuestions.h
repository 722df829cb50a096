// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything an entered instruction may ask: the operand questions execution asks through
// the operand seam, and the name, value and text questions of the pseudo-instructions
// that only name things or record text (label, EQU, comment, START and STOP).

#include "machine/OperandEntry.h"

namespace hc11 {

class EntryQuestions : public OperandEntry {
public:
    virtual void enterPseudoInstruction(MnemonicCode mnemonicCode) = 0;
    // The questions were left unanswered because the application is closing: the entry
    // records nothing.
    virtual bool abandoned() const { return false; }
};

}  // namespace hc11
