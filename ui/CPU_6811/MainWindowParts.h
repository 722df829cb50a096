// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's parts: every control under its name, the subsystems that work on them
// and the rooms that handle their events, built and wired into one another. The window model
// holds them privately; only the window side (the window model, its session, the Qt binding,
// the test rigs and the bench helpers) reaches them, through a WindowSideKey.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boards/PortMap.h"
#include "controls/Buttons.h"
#include "controls/Decoration.h"
#include "controls/Form.h"
#include "controls/Grid.h"
#include "controls/ListBox.h"
#include "controls/MenuItem.h"
#include "controls/TabStrip.h"
#include "controls/TextBox.h"
#include "asmfile/ReadingProgress.h"
#include "controls/Timer.h"
#include "entry/EntryDialogs.h"
#include "entry/EntryPresets.h"
#include "entry/InstructionEntry.h"
#include "entry/Palette.h"
#include "machine/InstructionExecutor.h"
#include "machine/Machine.h"
#include "machine/OperandAddressing.h"
#include "machine/ProgramOutput.h"
#include "machine/RegisterPanel.h"
#include "program/ProgramLines.h"
#include "program/SymbolMaintenance.h"
#include "program/SymbolTables.h"
#include "run/CountdownTimer.h"
#include "run/RunController.h"
#include "ui/CPU_6811/BoardPorts.h"
#include "ui/CPU_6811/BreakpointsMenu.h"
#include "ui/CPU_6811/ChangeMarks.h"
#include "ui/CPU_6811/EntryUndo.h"
#include "ui/CPU_6811/CpuFlagsMenu.h"
#include "ui/CPU_6811/FileMenu.h"
#include "ui/CPU_6811/InstructionListEvents.h"
#include "ui/CPU_6811/InstructionsMenu.h"
#include "ui/CPU_6811/LoadReports.h"
#include "ui/CPU_6811/MainLayout.h"
#include "ui/CPU_6811/MainMenus.h"
#include "ui/CPU_6811/NotesMenu.h"
#include "ui/CPU_6811/RamGrid.h"
#include "ui/CPU_6811/RegisterEditing.h"
#include "ui/CPU_6811/RunDisplay.h"
#include "ui/CPU_6811/RunMenu.h"
#include "ui/CPU_6811/StatusHints.h"
#include "ui/CPU_6811/StepBackMenu.h"
#include "ui/CPU_6811/TraceMenu.h"
#include "ui/CPU_6811/WindowResize.h"
#include "ui/CPU_6811/WindowState.h"

namespace hc11 {

class Form;
class Platform;

struct MainWindowParts {
    // `window` is the form the parts belong to, already constructed.
    MainWindowParts(Form& window, Platform& platform);
    MainWindowParts(const MainWindowParts&) = delete;
    MainWindowParts& operator=(const MainWindowParts&) = delete;

    // --- controls ---
    Palette palette;                            // Command2, Option1..4 and their frames
    std::array<CaptionedControl, kRegisterCount> Label1;
    CaptionedControl Label2{"Label2"}, Label3{"Label3"};
    std::array<CaptionedControl, 2> Label4;
    std::array<TextBox, kRegisterCount> Text1;  // binary register boxes
    std::array<TextBox, kRegisterCount> Text2;  // hexadecimal register boxes
    std::array<TextBox, 2> Text3;               // character boxes of A and B
    std::array<TextBox, 2> Text4;               // carry boxes of A and B
    TextBox Text5{"Text5"};                     // status box
    TextBox Text6{"Text6"};                     // condition box
    std::array<ListBox, 2> Labels;              // address labels, equates
    Grid Grid1{"Grid1"};
    ListBox InstructionList{"InstructionList"};
    CommandButton Command1{"Command1"};
    TabStrip Tabbed1{"Tabbed1"};                // behind the palette; it only decorates
    std::vector<std::unique_ptr<Decoration>> decoration = MakeMainDecoration();  // Shape1, Line1..Line7
    Timer Timer1{"Timer1"};
    MenuTree menus;
    MenuItem& menu(std::string_view name) const { return menus.item(name); }

    // --- window-level state ---
    WindowState state;
    EntryPresets presets;  // the loading flag and the answers a file replay presets
    ReadingProgress reading;  // the line a source reading is at, and what it produced

    // --- subsystems ---
    Machine machine;
    ProgramOutput output;  // OUTA's characters; the status box shows them
    RegisterPanel panel;
    ProgramLines lines;
    SymbolTables symbols;
    SymbolMaintenance maintenance;
    OperandAddressing addressing;
    InstructionExecutor executor;
    CountdownTimer countdown;
    EntryDialogs entryDialogs;  // what an entry asks, through the platform's boxes
    InstructionEntry entry;
    RunDisplay runDisplay;
    RunController runner;
    PortMap ports;  // the two boards, created on first use

    // --- rooms: the handlers, grouped by what they work on ---
    RamGrid ramGrid;
    FileMenu fileMenu;
    InstructionsMenu instructionsMenu;
    LoadReports loadReports;  // the report window, created on first use
    RunMenu runMenu;
    StepBackMenu stepBackMenu;  // the run's history and Step Back
    BreakpointsMenu breakpointsMenu;
    TraceMenu traceMenu;  // the trace window, made on first use
    EntryUndo entryUndo;  // Undo and Redo of palette entries
    ChangeMarks changeMarks;  // changed values drawn apart, when chosen
    InstructionListEvents listEvents;
    RegisterEditing registerEditing;
    NotesMenu notesMenu;
    CpuFlagsMenu cpuFlagsMenu;  // the real CPU's flags, or the taught ones
    BoardPorts boardPorts;
    StatusHints hints;
    WindowResize windowResize;
};

}  // namespace hc11
