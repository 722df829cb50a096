// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold for the main window model whatever program it holds: every register
// within its width, the selection inside the list, the symbol tables within their rows,
// the parsed fields of every line as its text gives them, the RAM grid showing the RAM,
// every address the machine reports inside the RAM; and a run that ends.

#include <memory>

#include "tests/rig/WindowRig.h"

namespace hc11::fuzz {

// Registers, selections and tables. With `afterRun`, PC is -1 or a line index as a run
// of a list with lines leaves it, and the line fields and the RAM grid are compared too.
void CheckWindow(frmCPU_68HC11& form, bool afterRun);

// Wraps the machine's memory hooks, keeping what they did, so each address they report is
// checked first.
void WatchMemoryHooks(Machine& machine);

// While it lives, checks the window at every yield of its platform, and acts as the person
// at the window would where a box alone cannot answer: when a question waits for a line or
// a table row to be picked, picks one (the next in turn); an input box asked again at once
// after a Cancel (a name, which may not be empty) gets a name. Every other box is answered
// with its first button, every other input box cancelled.
class WindowWatch {
public:
    explicit WindowWatch(test::WindowRig& rig);
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Runs the program from its first line with the run's line budget, so no program runs
    // for ever; it must have ended by itself or by the budget.
    void runWithinBudget(long long lineBudget);

    struct State;

private:
    test::WindowRig& rig_;
    std::shared_ptr<State> state_;
};

}  // namespace hc11::fuzz
