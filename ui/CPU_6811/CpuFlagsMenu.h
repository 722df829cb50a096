// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "&Real CPU flags" of the Notes menu: whether the flags follow the rules this simulator
// teaches or the CPU reference manual's. Off at start; the front end may restore a choice
// it remembered and hears every change. While it is on, the item is checked and the window
// caption says so; choosing it says so in the status box too.

#include "controls/Form.h"
#include "controls/MenuItem.h"
#include "controls/Signal.h"
#include "controls/TextBox.h"
#include "machine/FlagRules.h"
#include "machine/InstructionExecutor.h"

namespace hc11 {

// What the caption shows after its text while the real flags are on.
inline constexpr const char* kRealFlagsCaptionNote = "  [Real CPU flags]";

class CpuFlagsMenu {
public:
    CpuFlagsMenu(InstructionExecutor& executor, MenuItem& item, Form& window, TextBox& status);

    FlagRules rules() const { return executor_.flagRules(); }
    // The rules from the next instruction on, with the item's check mark and the caption.
    void choose(FlagRules rules);
    // The item's Click: the other rules, said in the status box.
    void mnuNotesRealFlags_Click();
    // The status box says whether the real flags are on.
    void showInStatusBox();

    // Every change of the rules, a restored one included.
    Signal<FlagRules> changed;

private:
    InstructionExecutor& executor_;
    MenuItem& item_;
    Form& window_;
    TextBox& status_;
};

}  // namespace hc11
