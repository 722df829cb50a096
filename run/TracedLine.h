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

    // The machine and the selection as the run controller's onLineProcessed finds them;
    // the caller sees to the text.
    void take(int line, const MachineState& state, int selected) {
        index = line;
        registers = state.registers;
        flags = state.flags;
        nextLine = selected;
    }
};

}  // namespace hc11
