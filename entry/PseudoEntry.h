// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pseudo-instructions that name things or record text: a label marks the line it is
// written on, an EQU names a value, a comment, START and STOP are lines of text only.

#include <optional>
#include <string>

#include "entry/AnswerSource.h"
#include "program/ProgramLines.h"
#include "program/SymbolTables.h"

namespace hc11 {

class PseudoEntry {
public:
    PseudoEntry(AnswerSource& answers, ProgramLines& lines, SymbolTables& symbols);

    // EQU, label, comment, START or STOP; other codes are not entered here.
    void enter(MnemonicCode mnemonicCode);

private:
    void enterLabel();
    void enterEquate();
    void enterText(MnemonicCode mnemonicCode);
    // Asked until it is not empty and holds only what a save keeps, then cut to six
    // characters; no value when the application closes first.
    std::optional<std::string> askName();

    AnswerSource& answers_;
    ProgramLines& lines_;
    SymbolTables& symbols_;
};

}  // namespace hc11
