// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's side of a run: the palette follows the running line, and while a run hides
// the mnemonic buttons the instruction list moves up into their room.

#include "controls/ListBox.h"
#include "controls/TextBox.h"
#include "entry/Palette.h"
#include "run/RunView.h"

namespace hc11 {

class RunDisplay : public RunView {
public:
    RunDisplay(Palette& palette, ListBox& instructionList, const ListBox& addressLabels, const TextBox& status);

    // Where the instruction list stands while the buttons show.
    void rememberListTop() { listStartupTop_ = list_.top(); }

    void mirrorLine(Register reg, AddressingMode mode) override { palette_.mirrorLine(reg, mode); }
    void makeCurrentRegister(Register reg) override { palette_.makeCurrentRegister(reg); }
    bool shiftRight() const override { return palette_.shiftRight(); }
    void hideButtonsForRun() override;
    void showButtonsAfterRun() override;

private:
    // The list ends where the resize rule ends the lower lists.
    void setListHeightAbove(int top);

    Palette& palette_;
    ListBox& list_;
    const ListBox& addressLabels_;
    const TextBox& status_;
    int listStartupTop_ = 0;
};

}  // namespace hc11
