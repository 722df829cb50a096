// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/BoardPorts.h"

#include <utility>

namespace hc11 {

BoardMenuItems BoardItemsOf(const MenuTree& menus) {
    return BoardMenuItems{menus.item("mnuKPShow"), menus.item("mnuKPHide"), menus.item("mnuKPLEDShow"),
                          menus.item("mnuKPLEDSHide")};
}

BoardPorts::BoardPorts(PortMap& ports, Machine& machine, const MenuTree& menus, Form& mainWindow)
    : ports_(ports), machine_(machine) {
    machine_.onPortWritten = [this](int address) { ports_.written(address, machine_.ram(address)); };
    machine_.onPortRead = [this](int address) { portRead(address); };
    // Only the ports react; every other write matters only while the keypad board is up,
    // which comes to the front at each one.
    machine_.watchPorts(kPortLatch, kPortHideKeypad);
    ports_.keypadCreated.connect([this](frmKPAD_7SEGS& keypad) {
        keypad.changed.connect([this, &keypad](Property property) {
            if (property == Property::Visible) machine_.watchEveryWrite(keypad.visible());
        });
        machine_.watchEveryWrite(keypad.visible());
    });
    const std::pair<const char*, void (PortMap::*)()> items[] = {
        {"mnuKPShow", &PortMap::mnuKPShow_Click},         {"mnuKPHide", &PortMap::mnuKPHide_Click},
        {"mnuKPLEDShow", &PortMap::mnuKPLEDShow_Click},   {"mnuKPLEDSHide", &PortMap::mnuKPLEDSHide_Click},
        {"mnuKP_Addr", &PortMap::mnuKP_Addr_Click},       {"mnuKPAbout", &PortMap::mnuKPAbout_Click},
    };
    for (const auto& [name, handler] : items) menus.item(name).onClick = [this, h = handler] { (ports_.*h)(); };
    ports_.showMainWindow = [&mainWindow] { mainWindow.show(); };
}

// The value is in the RAM, and shown in the grid, before the machine reads it.
void BoardPorts::portRead(int address) {
    if (const auto value = ports_.valueToLoad(address)) {
        machine_.writeRam(address, *value);
        machine_.MemoryWritten(address);
    }
}

}  // namespace hc11
