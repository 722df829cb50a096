// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/RunDisplay.h"

#include "ui/CPU_6811/WindowResize.h"

namespace hc11 {

// Moves the instruction list to the top of the window for a run and back afterwards, working out
// its height each time so that its lower edge follows the same rule. rememberListTop has to be
// called before the first run, or the list returns to 0.
RunDisplay::RunDisplay(Palette& palette, ListBox& instructionList, const ListBox& addressLabels,
                       const TextBox& status)
    : palette_(palette), list_(instructionList), addressLabels_(addressLabels), status_(status) {}

void RunDisplay::setListHeightAbove(int top) {
    const int labelsTop = addressLabels_.top();
    const int height = LowerListHeight(status_.top(), labelsTop) + labelsTop - top;
    // A window too low to leave any room keeps the old height.
    if (height > 0) list_.setHeight(height);
}

void RunDisplay::hideButtonsForRun() {
    list_.setTop(0);
    setListHeightAbove(0);
    palette_.hideForRun();
}

void RunDisplay::showButtonsAfterRun() {
    // The buttons of the current register, mode and branch set, not every alternative.
    palette_.restoreAfterRun();
    list_.setTop(listStartupTop_);
    setListHeightAbove(listStartupTop_);
}

}  // namespace hc11
