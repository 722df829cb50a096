#pragma once
// The File menu.

#include "entry/EntryPresets.h"
#include "program/InstructionList.h"
#include "program/SymbolMaintenance.h"
#include "ui/CPU_6811/MainMenus.h"
#include "ui/CPU_6811/WindowState.h"

namespace hc11 {

class FileMenu {
public:
    FileMenu(InstructionList& lines, SymbolMaintenance& maintenance, WindowState& state, EntryPresets& presets,
             const MenuTree& menus);

    // Clears the program (not the machine, not the modified flag) and empties the tables.
    void mnuFileNew_Click();

private:
    InstructionList& lines_;
    SymbolMaintenance& maintenance_;
    WindowState& state_;
    EntryPresets& presets_;
};

}  // namespace hc11
