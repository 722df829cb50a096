// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Instructions menu: showing the list, where new lines go, the write switch and the
// two purges.

#include "controls/ListBox.h"
#include "controls/MenuItem.h"
#include "program/ProgramLines.h"
#include "program/SymbolMaintenance.h"
#include "ui/CPU_6811/MainMenus.h"

namespace hc11 {

class InstructionsMenu {
public:
    InstructionsMenu(ProgramLines& lines, SymbolMaintenance& maintenance, const MenuTree& menus);

    void mnuInstrnListShow_Click();
    void mnuInstrnListWrite_Click() { lines_.toggleWriteSwitch(); }
    void mnuInstrnPurgSym_Click() { maintenance_.PurgeTable(kEquates); }
    void mnuInstrnPurgAddr_Click() { maintenance_.PurgeTable(kAddressLabels); }

private:
    ProgramLines& lines_;
    SymbolMaintenance& maintenance_;
    MenuItem& show_;
};

}  // namespace hc11
