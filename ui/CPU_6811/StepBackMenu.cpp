// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/StepBackMenu.h"

#include <array>
#include <optional>
#include <string>

#include "ui/CPU_6811/BoardPorts.h"

namespace hc11 {

StepBackMenu::StepBackMenu(RunController& runner, Machine& machine, ListBox& list,
                           TextBox& status, PortMap& ports, const MenuTree& menus)
    : history(machine, list, status),
      runner_(runner),
      status_(status),
      ports_(ports),
      items_(BoardItemsOf(menus)) {
    history.watchPorts(kPortLatch, kPortHideKeypad);
    history.captureBoards = [this] { return captureBoards(); };
    history.setEnabled(true);
    runner_.history = &history;
    menus.item("mnuRunStepBack").onClick = [this] { mnuRunStepBack_Click(); };
}

void StepBackMenu::mnuRunStepBack_Click() {
    if (!runner_.stepBack()) status_.setText("No earlier line to step back to.");
}

std::function<void()> StepBackMenu::captureBoards() {
    struct Boards {
        std::array<bool, 4> items;
        std::optional<bool> ledsVisible, keypadVisible;
        std::string ledText, latchText, segmentText;
    };
    Boards was{{items_.mnuKPShow.visible(), items_.mnuKPHide.visible(), items_.mnuKPLEDShow.visible(),
                items_.mnuKPLEDSHide.visible()},
               {},
               {},
               {},
               {},
               {}};
    if (const frmEIGHT_LEDS* leds = ports_.ledsIfCreated()) {
        was.ledsVisible = leds->visible();
        was.ledText = leds->Text1.text();
    }
    if (const frmKPAD_7SEGS* keypad = ports_.keypadIfCreated()) {
        was.keypadVisible = keypad->visible();
        was.latchText = keypad->TxtInput[0].text();
        was.segmentText = keypad->TxtInput[1].text();
    }
    return [this, was] {
        items_.mnuKPShow.setVisible(was.items[0]);
        items_.mnuKPHide.setVisible(was.items[1]);
        items_.mnuKPLEDShow.setVisible(was.items[2]);
        items_.mnuKPLEDSHide.setVisible(was.items[3]);
        // A board the line created goes out of sight; it keeps its start-up state.
        if (frmEIGHT_LEDS* leds = ports_.ledsIfCreated()) {
            if (was.ledsVisible) leds->Text1.setText(was.ledText);
            leds->setVisible(was.ledsVisible.value_or(false));
        }
        if (frmKPAD_7SEGS* keypad = ports_.keypadIfCreated()) {
            if (was.keypadVisible) {
                keypad->TxtInput[1].setText(was.segmentText);
                keypad->TxtInput[0].setText(was.latchText);
            }
            keypad->setVisible(was.keypadVisible.value_or(false));
        }
    };
}

}  // namespace hc11
