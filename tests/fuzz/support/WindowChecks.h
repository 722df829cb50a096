#pragma once
// What must hold for the main window model whatever program it holds: every register
// within its width, the selection inside the list, the symbol tables within their rows,
// the parsed fields of every line as its text gives them, the RAM grid showing the RAM,
// every address the machine reports inside the RAM; and a run that ends.

#include "tests/rig/WindowRig.h"

namespace hc11::fuzz {

// Registers, selections and tables. With `afterRun`, PC is -1 or a line index as a run
// of a list with lines leaves it, and the line fields and the RAM grid are compared too.
void CheckWindow(frmCPU_68HC11& form, bool afterRun);

// Wraps the machine's memory hooks, keeping what they did, so each address they report is
// checked first.
void WatchMemoryHooks(Machine& machine);

// Runs the program from its first line, every box answered with its first button,
// checking the window at every yield. The run is aborted once it has yielded `yieldBudget`
// times (at least once per line), so no program runs for ever; it must then have ended.
void RunWithinBudget(test::WindowRig& rig, long long yieldBudget);

}  // namespace hc11::fuzz
