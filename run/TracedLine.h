// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One processed line of a run as a trace shows it: the line's index and text, the
// registers and flags after it, and the line selected next (the PC a trace reports).

#include <string>

#include "machine/MachineState.h"

namespace hc11 {

struct TracedLine {
    int index = -1;
    std::string text;
    RegisterTable registers{};
    FlagTable flags{};
    int nextLine = -1;  // -1 for none

    // Taken as the run controller's onLineProcessed finds the machine, into this record's
    // own storage (a ring's slot keeps its text's room for the next line).
    void take(int line, const std::string& lineText, const MachineState& state, int selected) {
        index = line;
        text.assign(lineText);
        registers = state.registers;
        flags = state.flags;
        nextLine = selected;
    }
};

}  // namespace hc11
