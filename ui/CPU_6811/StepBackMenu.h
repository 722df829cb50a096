// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Step Back in the Run menu: the run's line history, which the run controller feeds, and
// what the history cannot take from the machine, the boards as a line that wrote a port
// found them (their visibility, the board items, the lamps, the latched digits and the
// rest of what the ports drive); a board the line created is put back to its start-up
// state, out of sight.

#include "boards/PortMap.h"
#include "controls/ListBox.h"
#include "controls/TextBox.h"
#include "run/LineHistory.h"
#include "run/RunController.h"
#include "ui/CPU_6811/MainMenus.h"

namespace hc11 {

class StepBackMenu {
public:
    StepBackMenu(RunController& runner, Machine& machine, ListBox& list, TextBox& status,
                 PortMap& ports, const MenuTree& menus);

    // "Step &Back": the state before the last processed line; says so when none is kept.
    void mnuRunStepBack_Click();

    LineHistory history;

private:
    std::function<void()> captureBoards();

    RunController& runner_;
    TextBox& status_;
    PortMap& ports_;
    BoardMenuItems items_;
    // The boards as they were made, for a line that made them.
    frmKPAD_7SEGS::PortState keypadStartUp_;
    frmEIGHT_LEDS::PortState ledsStartUp_;
};

}  // namespace hc11
