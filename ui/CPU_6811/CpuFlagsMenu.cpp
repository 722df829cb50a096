// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/CpuFlagsMenu.h"

namespace hc11 {

// Keeps the executor's flag rules, the item's check mark and the caption note in step by passing
// each choice through choose. The rules are stored in the executor alone, and rules() reads them
// there.
CpuFlagsMenu::CpuFlagsMenu(InstructionExecutor& executor, MenuItem& item, Form& window, TextBox& status)
    : executor_(executor), item_(item), window_(window), status_(status) {
    item_.setChecked(false);
    item_.onClick = [this] { mnuNotesRealFlags_Click(); };
}

void CpuFlagsMenu::choose(FlagRules rules) {
    const bool real = rules == FlagRules::Real;
    // Compared before the executor takes the new rules; choosing the same ones again sets the mark
    // and caption but notifies nobody.
    const bool changing = rules != executor_.flagRules();
    executor_.setFlagRules(rules);
    item_.setChecked(real);
    window_.setCaptionNote(real ? kRealFlagsCaptionNote : "");
    if (changing) changed.notify(rules);
}

void CpuFlagsMenu::mnuNotesRealFlags_Click() {
    const bool real = rules() != FlagRules::Real;
    choose(real ? FlagRules::Real : FlagRules::Taught);
    showInStatusBox();
}

void CpuFlagsMenu::showInStatusBox() {
    status_.setText(rules() == FlagRules::Real ? "Real CPU flags: on" : "Real CPU flags: off");
}

}  // namespace hc11
