// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line chosen in another window (a load report's row, a trace's row) is selected in the
// instruction list, which is shown first when it is hidden, with the main window in front
// and the list taking the keyboard.

#include "controls/Form.h"
#include "program/ProgramLines.h"
#include "ui/CPU_6811/InstructionsMenu.h"

namespace hc11 {

class ListLineChoice {
public:
    ListLineChoice(ProgramLines& lines, InstructionsMenu& instructions, Form& mainWindow)
        : lines_(lines), instructions_(instructions), mainWindow_(mainWindow) {}

    // A line the program does not have (any more) changes nothing.
    void select(int line);

private:
    ProgramLines& lines_;
    InstructionsMenu& instructions_;
    Form& mainWindow_;
};

}  // namespace hc11
