// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/MainWindowParts.h"

namespace hc11 {

// Builds the window's subsystems and event rooms and wires them to the controls and to one
// another. Members are initialised in the order the struct declares them, not in the order of this
// list, so a part can rely only on parts declared above it. That is why the controls, menus and
// state come first, then the machine and the program, then the run and last the rooms; fileMenu,
// for instance, needs entry, symbols and maintenance to exist already. When moving a member in the
// struct, check what its initialiser here uses.
MainWindowParts::MainWindowParts(Form& window, Platform& platform)
    : menus(BuildMainMenus()),
      panel(machine, RegisterBoxes::Of(Text1, Text2, Text3, Text4, Text6)),
      lines(InstructionList, menu("mnuInstrnListWrite")),
      symbols(Labels[0], Labels[1], platform),
      maintenance(lines, symbols, platform),
      addressing(machine, symbols, platform),
      executor(machine, addressing, output, platform),
      countdown(Timer1, platform, state.closing),
      entryDialogs(platform, presets, palette, lines, symbols, countdown, state.closing),
      entry(palette, lines, machine, executor),
      runDisplay(palette, InstructionList, Labels[0], Text5),
      runner(lines, machine, executor, countdown, platform, Text5, runDisplay, state.closing),
      ports(BoardItemsOf(menus), platform),
      ramGrid(Grid1, machine, platform),
      fileMenu(SourceReplay{palette, entry, presets, symbols, maintenance, window, platform, state.closing, nullptr, &reading}, lines, state,
               menus, Text5),
      instructionsMenu(lines, maintenance, menus),
      loadReports(fileMenu, lines, instructionsMenu, window),
      runMenu(runner, platform, menus),
      stepBackMenu(runner, machine, InstructionList, Text5, ports, menus),
      breakpointsMenu(runner, InstructionList, Text5, state, menus),
      traceMenu(runner, machine, InstructionList, ListLineChoice(lines, instructionsMenu, window), platform, menus),
      entryUndo(entry, machine, lines, symbols, presets, Text5, menus),
      changeMarks(machine, RegisterBoxes::Of(Text1, Text2, Text3, Text4, Text6),
                  ramGrid, menus),
      listEvents(lines, maintenance, machine, runner, fileMenu, Text5, platform),
      registerEditing(machine, panel.boxes()),
      notesMenu(platform, menus),
      cpuFlagsMenu(executor, menu("mnuNotesRealFlags"), window, Text5),
      boardPorts(ports, machine, menus, window),
      hints(window, Text5, Text6),
      windowResize(window, Text5, Labels[0], Labels[1], Grid1, InstructionList) {}

}  // namespace hc11
