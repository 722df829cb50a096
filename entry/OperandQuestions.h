// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operand questions of an entry: a number typed for modes 0 to 4, a line picked in the
// instruction list as a branch or jump target, or, with Use Labels? "Yes", a row picked in
// a symbol table; while a file is replayed, the preset answers. Also ORG's origin prompt.

#include <cstdint>

#include "entry/AnswerSource.h"
#include "entry/Palette.h"
#include "entry/PickingLoop.h"
#include "machine/OperandEntry.h"
#include "program/ProgramLines.h"
#include "program/SymbolTables.h"

namespace hc11 {

class OperandQuestions {
public:
    OperandQuestions(AnswerSource& answers, PickingLoop& picking, const Palette& palette, ProgramLines& lines,
                     SymbolTables& symbols);

    OperandAnswer obtainOperand(AddressingMode mode, int width);
    // Asks again while the origin would leave no room below the ports at $1F0.
    std::int32_t confirmOrigin(std::int32_t value);

private:
    OperandAnswer typedNumber(AddressingMode mode);
    OperandAnswer pickedLine();
    OperandAnswer pickedSymbol(AddressingMode mode, int width);

    AnswerSource& answers_;
    PickingLoop& picking_;
    const Palette& palette_;
    ProgramLines& lines_;
    SymbolTables& symbols_;
};

}  // namespace hc11
