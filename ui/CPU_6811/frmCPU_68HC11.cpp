// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/frmCPU_68HC11.h"

#include "entry/PaletteHints.h"
#include "platform/Platform.h"
#include "ui/CPU_6811/MainLayout.h"

namespace hc11 {

namespace {

// Puts the main window together: the base classes build the controls and rooms, and the
// constructor then names and registers the controls, applies the layout and links the rooms
// through callbacks. Typed entries, runs and manual changes to the machine are bracketed by
// changeMarks, whose before and after calls surround whatever may alter it. Program output flows
// into the status box one character at a time. This helper builds control-array names, so "Text1"
// and 3 give "Text1(3)".
std::string indexed(const char* array, std::size_t index) { return std::string(array) + "(" + std::to_string(index) + ")"; }

}  // namespace

frmCPU_68HC11::frmCPU_68HC11(Platform& platform)
    : Form("frmCPU_68HC11"),
      MainWindowParts(*this, platform),
      platform_(platform) {
    nameControls();
    registerControls();
    lines.attachSymbols(symbols);
    ApplyMainLayout(*this);
    // One handler for each mnemonic, with the code captured by value, so every button keeps its
    // own after the loop ends.
    for (const MnemonicCode code : kAllMnemonicCodes) {
        palette.Command2[IndexOf(code)].onClick = [this, code] {
            changeMarks.before();
            entryUndo.enter(code);
            changeMarks.after();
        };
    }
    wirePalette();
    wireStatusOutput();
    // A run gets the same bracket as an entry. A step dialog also calls after, so the marks are
    // brought up to date while the run is still in progress.
    runner.onRunStarting = [this] { changeMarks.before(); };
    runner.onRunEnded = [this] { changeMarks.after(); };
    runner.onStepDialog = [this] { changeMarks.after(); };
    // Has to come after the rooms have set their click and key handlers, since it works on those
    // handlers. Assigning one of them later would replace what was put there.
    wireChangeMarks();
    // Undo shares the snapshot maker of Step Back, so both put the boards back in the same way.
    // The copied function still refers to stepBackMenu.
    entryUndo.captureBoards = stepBackMenu.history.captureBoards;
    Text6.setMultiLine(true);
    Command1.setVisible(false);
    platform_.attachTimer(Timer1);
}

// Timer1 belongs to a base class, so it still exists here and is taken off the platform before it
// is destroyed.
frmCPU_68HC11::~frmCPU_68HC11() { platform_.detachTimer(Timer1); }

void frmCPU_68HC11::wirePalette() {
    entry.setQuestions(&entryDialogs);
    Command1.onClick = [this] { palette.LayoutPalette(); };
    for (const BranchSetRow& row : kBranchSets) {
        menu(row.menuItem).onClick = [this, set = row.set] { palette.mnuMnemonicsBrnch_Click(set); };
    }
    ShowPaletteHintsIn(palette, Text5);
    // Position r holds the hex box of register r, so the palette can find a box by register index.
    std::array<Control*, kRegisterCount> hexBoxes{};
    for (std::size_t r = 0; r < kRegisterCount; ++r) hexBoxes[r] = &Text2[r];
    palette.markCurrentRegisterIn(hexBoxes);
}

// Besides entries and runs, what a person does to the machine between runs shows what it
// changed: a step back, an undo or redo, a RAM fill, a typed register.
void frmCPU_68HC11::wireChangeMarks() {
    for (const char* item : {"mnuRunStepBack", "mnuInstrnUndo", "mnuInstrnRedo"}) changeMarks.markChangesOf(menu(item).onClick);
    changeMarks.markChangesOf(Grid1.onMouseUp);
    for (std::size_t r = 0; r < kRegisterCount; ++r) {
        changeMarks.markChangesOf(Text1[r].onKeyPress);
        changeMarks.markChangesOf(Text2[r].onKeyPress);
    }
    // A step back asked for during a run is done as it ends, after the run's own marks.
    runner.onSteppedBack = [this] { changeMarks.after(); };
}

void frmCPU_68HC11::wireStatusOutput() {
    // The view covers only this lambda's own parameter, so it is good for the length of the call
    // and no longer.
    output.printed.connect([this](char c) { Text5.append(std::string_view(&c, 1)); });
    output.cleared.connect([this] { Text5.setText(""); });
}

void frmCPU_68HC11::nameControls() {
    // The arrays fall into two sizes: one element per register here, and two elements in the loop
    // below.
    for (std::size_t r = 0; r < kRegisterCount; ++r) {
        Label1[r].setName(indexed("Label1", r));
        Text1[r].setName(indexed("Text1", r));
        Text2[r].setName(indexed("Text2", r));
    }
    for (std::size_t r = 0; r < 2; ++r) {
        Label4[r].setName(indexed("Label4", r));
        Text3[r].setName(indexed("Text3", r));
        Text4[r].setName(indexed("Text4", r));
        Labels[r].setName(indexed("Labels", r));
    }
}

void frmCPU_68HC11::registerControls() {
    palette.forEachControl([this](Control& c) { registerControl(c); });
    for (std::size_t r = 0; r < kRegisterCount; ++r) {
        registerControl(Label1[r]);
        registerControl(Text1[r]);
        registerControl(Text2[r]);
    }
    registerControl(Label2);
    registerControl(Label3);
    for (std::size_t r = 0; r < 2; ++r) {
        registerControl(Label4[r]);
        registerControl(Text3[r]);
        registerControl(Text4[r]);
    }
    // The type is spelled out because the controls are of different classes, and the list needs
    // one common pointer type.
    for (Control* c : std::initializer_list<Control*>{&Text5, &Text6, &Labels[0], &Labels[1], &Grid1, &InstructionList,
                                                      &Command1, &Tabbed1, &Timer1}) {
        registerControl(*c);
    }
    for (auto& piece : decoration) registerControl(*piece);
}

}  // namespace hc11
