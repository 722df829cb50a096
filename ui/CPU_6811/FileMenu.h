#pragma once
// The File menu: New, the three ways to open a file, Save, Save As, Print and E&xit.

#include <string>

#include "asmfile/SourceReplay.h"
#include "controls/MenuItem.h"
#include "program/InstructionList.h"
#include "program/SymbolMaintenance.h"
#include "ui/CPU_6811/ApplicationExit.h"
#include "ui/CPU_6811/MainMenus.h"
#include "ui/CPU_6811/ProgramReader.h"
#include "ui/CPU_6811/ProgramWriter.h"
#include "ui/CPU_6811/WindowState.h"

namespace hc11 {

class FileMenu {
public:
    // `replay` names the window, its palette, tables and platform the other rooms share.
    FileMenu(const SourceReplay& replay, InstructionList& lines, WindowState& state, const MenuTree& menus);

    ProgramReader reader;
    ProgramWriter writer;
    ApplicationExit exit;

    // Clears the program (not the machine, not the modified flag) and empties the tables.
    void mnuFileNew_Click();
    // New, then the chosen file. A cancelled dialog leaves the program as it was.
    void mnuFileOpenNew_Click();
    // The chosen file with the write switch off (an assembly source file is carried out
    // but not recorded) or on; the switch is restored afterwards.
    void mnuFileOpenPass_Click() { openWithWriteSwitch(false); }
    void mnuFileOpenAppend_Click() { openWithWriteSwitch(true); }
    void mnuFileSave_Click() { writer.SaveProgramFile(); }
    void mnuFileSaveAs_Click() { writer.SaveProgramFileAs(); }
    void mnuFilePrint_Click() { writer.PrintProgram(); }
    void mnuFileExit_Click() { exit.mnuFileExit_Click(); }

    // "&Open as New" of a file already chosen (a command line, a double click, the batch
    // runner): New, then the file read as OpenProgramFile reads the path its dialog gives.
    // False when the file could not be read.
    bool openAsNew(const std::string& path);

private:
    void openWithWriteSwitch(bool on);

    InstructionList& lines_;
    SymbolMaintenance& maintenance_;
    WindowState& state_;
    EntryPresets& presets_;
    MenuItem& writeSwitch_;
};

}  // namespace hc11
