// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The File menu: New, the three ways to open a file, the import of an ordinary 68HC11
// source, Save, Save As, Print and E&xit. Every reading of a file ends with its load report.

#include <string>

#include "asmfile/LoadReport.h"
#include "asmfile/SourceReplay.h"
#include "controls/MenuItem.h"
#include "program/ProgramLines.h"
#include "program/SymbolMaintenance.h"
#include "ui/CPU_6811/ApplicationExit.h"
#include "ui/CPU_6811/MainMenus.h"
#include "ui/CPU_6811/ProgramImport.h"
#include "ui/CPU_6811/ProgramReader.h"
#include "ui/CPU_6811/ProgramWriter.h"
#include "ui/CPU_6811/WindowState.h"

namespace hc11 {

class FileMenu {
public:
    // `replay` names the window, its palette, tables and platform the other rooms share;
    // `status` is the status box.
    FileMenu(const SourceReplay& replay, ProgramLines& lines, WindowState& state, const MenuTree& menus,
             TextBox& status);

    ProgramReader reader;
    ProgramImport importer;
    ProgramWriter writer;
    ApplicationExit exit;

    // Clears the program (not the machine, not the modified flag) and empties the tables.
    void mnuFileNew_Click();
    // New, then the chosen file. A cancelled dialog, or a file that cannot be opened, leaves
    // the program as it was.
    void mnuFileOpenNew_Click();
    // The chosen file with the write switch off (an assembly source file is carried out
    // but not recorded) or on; the switch is restored afterwards. A file that cannot be
    // opened changes nothing.
    void mnuFileOpenPass_Click() { openWithWriteSwitch(false); }
    void mnuFileOpenAppend_Click() { openWithWriteSwitch(true); }
    // The chosen source translated and replayed into a new program; one closing message
    // gives the counts.
    void mnuFileImport_Click();
    void mnuFileSave_Click() { writer.SaveProgramFile(); }
    void mnuFileSaveAs_Click() { writer.SaveProgramFileAs(); }
    void mnuFilePrint_Click() { writer.PrintProgram(); }
    void mnuFileExit_Click() { exit.mnuFileExit_Click(); }

    // "&Open as New" of a file already chosen (a command line, a double click, the batch
    // runner): the file opened, then New, then the file read as OpenProgramFile reads the
    // path its dialog gives. False when the file could not be read.
    bool openAsNew(const std::string& path);
    // The import of a file already chosen: New once the file has been read, then its
    // translation replayed with the write switch on. False when the file could not be read
    // or the replay stopped early.
    bool importSource(const std::string& path);

    // After every reading of a file (the path, and what the reading did that its author may
    // not expect; empty for a program file or an import that could not be read). A file that
    // could not be opened for the three opening items is no reading: the program's report stays.
    Signal<const std::string&, const LoadReport&> readingReported;
    // The last reading's report, as it was when the reading ended.
    const LoadReport& lastReport() const { return lastReport_; }

private:
    void openWithWriteSwitch(bool on);
    // Reads the opened file into the program with a reporter, then recalculates the address
    // labels when `recalculate`, and reports.
    bool readReported(TextLineReader& in, ReadingKind kind, bool recalculate);

    // Kept here once; the report window's rows and hc11run's result are made from it.
    void reportReading(const std::string& path, LoadReport report);

    LoadReport lastReport_;
    ProgramLines& lines_;
    SymbolMaintenance& maintenance_;
    WindowState& state_;
    EntryPresets& presets_;
    MenuItem& writeSwitch_;
};

}  // namespace hc11
