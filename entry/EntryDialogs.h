// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions of an entry as the person meets them: input boxes, message boxes and the
// picking of a line or a table row, or the answers a file replay presets.

#include "entry/AnswerSource.h"
#include "entry/EntryPresets.h"
#include "entry/EntryQuestions.h"
#include "entry/OperandQuestions.h"
#include "entry/Palette.h"
#include "entry/PickingLoop.h"
#include "entry/PseudoEntry.h"
#include "program/ProgramLines.h"
#include "program/SymbolTables.h"
#include "run/CountdownTimer.h"

namespace hc11 {

class Platform;

class EntryDialogs final : public EntryQuestions {
public:
    // `closing` turns true once the application is closing: a question still waiting then
    // gives up.
    EntryDialogs(Platform& platform, const EntryPresets& presets, const Palette& palette, ProgramLines& lines,
                 SymbolTables& symbols, CountdownTimer& countdown, const bool& closing);

    OperandAnswer obtainOperand(AddressingMode mode, int width) override { return operands_.obtainOperand(mode, width); }
    std::int32_t confirmOrigin(std::int32_t value) override { return operands_.confirmOrigin(value); }
    void enterPseudoInstruction(MnemonicCode mnemonicCode) override { pseudo_.enter(mnemonicCode); }
    bool abandoned() const override { return answers_.closing(); }

private:
    AnswerSource answers_;
    PickingLoop picking_;
    OperandQuestions operands_;
    PseudoEntry pseudo_;
};

}  // namespace hc11
