// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/StepBackMenu.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "ui/CPU_6811/BoardPorts.h"

namespace hc11 {

// Connects the Step Back menu item to a line history and supplies the part of that history that
// covers the boards. The constructor hands the history to the run controller and gives it
// captureBoards as its snapshot maker, and a click checks the history before asking the runner to
// step back. A snapshot is a closure that puts the boards back when called. For a board that did
// not exist at capture time it falls back on the start-up state recorded when the board was
// created.
StepBackMenu::StepBackMenu(RunController& runner, Machine& machine, ListBox& list,
                           TextBox& status, PortMap& ports, const MenuTree& menus)
    : history(machine, list, status),
      runner_(runner),
      status_(status),
      ports_(ports),
      items_(BoardItemsOf(menus)) {
    ports_.keypadCreated.connect([this](frmKPAD_7SEGS& keypad) { keypadStartUp_ = keypad.portState(); });
    ports_.ledsCreated.connect([this](frmEIGHT_LEDS& leds) { ledsStartUp_ = leds.portState(); });
    history.watchPorts(kPortLatch, kPortHideKeypad);
    history.captureBoards = [this] { return captureBoards(); };
    history.setEnabled(true);
    runner_.history = &history;
    menus.item("mnuRunStepBack").onClick = [this] { mnuRunStepBack_Click(); };
}

void StepBackMenu::mnuRunStepBack_Click() {
    // Checked only between runs: held lines are dropped when the history finds the machine is not
    // as it left it, because restoring them would mix two states. During a run the request goes
    // straight to the runner.
    if (!runner_.running() && history.linesHeld() > 0 && !history.leftAsItWas()) {
        history.clear();
        return status_.setText("The machine changed after the run: no line to step back to.");
    }
    if (!runner_.stepBack()) status_.setText("No earlier line to step back to.");
}

std::function<void()> StepBackMenu::captureBoards() {
    struct Boards {
        std::array<bool, 4> items;
        std::optional<bool> ledsVisible, keypadVisible;  // none for a board not made yet
        frmEIGHT_LEDS::PortState leds;
        frmKPAD_7SEGS::PortState keypad;
    };
    Boards was{{items_.mnuKPShow.visible(), items_.mnuKPHide.visible(), items_.mnuKPLEDShow.visible(),
                items_.mnuKPLEDSHide.visible()},
               {},
               {},
               {},
               {}};
    if (const frmEIGHT_LEDS* leds = ports_.ledsIfCreated()) {
        was.ledsVisible = leds->visible();
        was.leds = leds->portState();
    }
    if (const frmKPAD_7SEGS* keypad = ports_.keypadIfCreated()) {
        was.keypadVisible = keypad->visible();
        was.keypad = keypad->portState();
    }
    // The saved values move into the closure, but the boards are looked up again when it runs,
    // since one may have been created in between. It also keeps this object's address, so it must
    // not outlive it.
    return [this, was = std::move(was)] {
        items_.mnuKPShow.setVisible(was.items[0]);
        items_.mnuKPHide.setVisible(was.items[1]);
        items_.mnuKPLEDShow.setVisible(was.items[2]);
        items_.mnuKPLEDSHide.setVisible(was.items[3]);
        if (frmEIGHT_LEDS* leds = ports_.ledsIfCreated()) {
            // An empty ledsVisible means no board at capture: the lamps then get their start-up
            // state and the next line hides the board.
            leds->restorePortState(was.ledsVisible ? was.leds : ledsStartUp_);
            leds->setVisible(was.ledsVisible.value_or(false));
        }
        if (frmKPAD_7SEGS* keypad = ports_.keypadIfCreated()) {
            keypad->restorePortState(was.keypadVisible ? was.keypad : keypadStartUp_);
            keypad->setVisible(was.keypadVisible.value_or(false));
        }
    };
}

}  // namespace hc11
