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
    // "&Open as New" of a file already chosen (a command line, a double click, the batch
    // runner): New, then the file read as OpenProgramFile reads the path its dialog gives.
    // False when the file could not be read.
    bool openAsNew(const std::string& path);

private:
    InstructionList& lines_;
    SymbolMaintenance& maintenance_;
    WindowState& state_;
    EntryPresets& presets_;
};

}  // namespace hc11
