// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's side of the peripheral boards: every RAM write reaches the port map
// before the grid shows it, a read of the keyboard output port first loads the keypad
// board's value into the RAM, the "&Keypad and Leds" items show and hide the boards and
// give their two notes, and F1 to F12 on the keypad board bring the main window forward.

#include "boards/PortMap.h"
#include "controls/Form.h"
#include "machine/Machine.h"
#include "ui/CPU_6811/MainMenus.h"

namespace hc11 {

// The four items the port map shows and hides.
BoardMenuItems BoardItemsOf(const MenuTree& menus);

class BoardPorts {
public:
    BoardPorts(PortMap& ports, Machine& machine, const MenuTree& menus, Form& mainWindow);

private:
    void portRead(int address);

    PortMap& ports_;
    Machine& machine_;
};

}  // namespace hc11
