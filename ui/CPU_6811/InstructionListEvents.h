// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the instruction list does with keys and the mouse: "D" deletes the selected line,
// "C" clears everything as File New does, "R" runs from the first line; a press makes the
// selected line the current one.

#include "controls/TextBox.h"
#include "machine/Machine.h"
#include "program/ProgramLines.h"
#include "program/SymbolMaintenance.h"
#include "run/RunController.h"
#include "ui/CPU_6811/FileMenu.h"

namespace hc11 {

class Platform;

class InstructionListEvents {
public:
    InstructionListEvents(ProgramLines& lines, SymbolMaintenance& maintenance, Machine& machine, RunController& runner,
                          FileMenu& fileMenu, TextBox& status, Platform& platform);

    void InstructionList_KeyPress(int& keyAscii);
    void InstructionList_MouseDown() { machine_.ShowPC(lines_.selected()); }
    void InstructionList_MouseMove();

private:
    ProgramLines& lines_;
    SymbolMaintenance& maintenance_;
    Machine& machine_;
    RunController& runner_;
    FileMenu& fileMenu_;
    TextBox& status_;
    Platform& platform_;
};

}  // namespace hc11
