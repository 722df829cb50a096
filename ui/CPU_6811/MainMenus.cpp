// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/MainMenus.h"

#include <cstdlib>
#include <string>

namespace hc11 {

namespace {

// Builds the main window's menus from one flat table that lists each menu directly ahead of its
// own items. BuildMainMenus walks the table once, makes an item for each row and hangs it under
// the latest item one level up. The resulting MenuTree owns the items in a single vector, while
// its bar and the parent items refer to them by plain pointer. Handlers are not part of the table:
// other code looks an item up by name afterwards and attaches its own.
struct MenuRow {
    std::string_view name;
    std::string_view caption;
    std::string_view shortcut;
    // Doubles as an index into the parents array of BuildMainMenus, so it must stay within 0 to 2;
    // a deeper submenu needs a larger array there.
    int depth;  // 0: a menu of the bar, 1: its item, 2: an item of a submenu
    // Start values only. Where two items take turns, one row starts hidden: mnuRunHideButt is
    // visible at first and mnuRunShowButt is not.
    bool visible;
    bool enabled;
};

// Captions of the separator rows, which are visible but disabled, so they show as a line that
// cannot be chosen.
constexpr std::string_view kDashes30 = "------------------------------";
constexpr std::string_view kDashes34 = "----------------------------------";

// clang-format off
constexpr MenuRow kMenus[] = {
    {"mnuFile", "&File", "", 0, true, true},
    {"mnuFileText", "Text", "", 1, false, false},
    {"mnuFileNew", "&New", "Ctrl+N", 1, true, true},
    {"mnuFileOpenNew", "&Open as New", "Ctrl+O", 1, true, true},
    {"mnuFileOpenPass", "Open and &Pass Only", "", 1, true, true},
    {"mnuFileOpenAppend", "Open and &Append", "Ctrl+L", 1, true, true},
    {"mnuFileImport", "&Import Assembly Source...", "", 1, true, true},
    {"mnuFileSep1", kDashes30, "", 1, true, false},
    {"mnuFileSave", "&Save", "Ctrl+S", 1, true, true},
    {"mnuFileSaveAs", "Save &As", "", 1, true, true},
    {"mnuFileSep2", kDashes30, "", 1, true, false},
    {"mnuFilePrint", "&Print", "Ctrl+P", 1, true, true},
    {"mnuFileExit", "E&xit", "Ctrl+X", 1, true, true},
    {"mnuMnemonics", "&Mnemonics", "", 0, true, true},
    {"MnemGeneric", "&Generic", "", 1, false, false},
    {"MnemFlags", "&Flags: Modify or Branch on flag", "", 1, false, false},
    {"MnemInh", "Reg AB &Inherents or Computations", "", 1, false, false},
    {"MnemLogical", "&Logicals or Shifts", "", 1, false, false},
    {"mnuMnemonicBrnch", "&Branches", "", 1, true, true},
    {"mnuMnemonicsBrnchUnsigned", "&Unsigned", "F5", 2, true, true},
    {"mnuMnemonicsBrnchSigned", "&Signed", "Shift+F5", 2, true, true},
    {"mnuMnemonicBrnchCV", "ON C and &V Flags", "Ctrl+F5", 2, true, true},
    {"mnuMnemonicBrnchMinus", "&Minus Plus", "Shift+Ctrl+F5", 2, true, true},
    {"mnuMnemonicsBrnchBits", "&Bits", "", 2, true, true},
    {"mnuInstrnList", "&Instructions", "", 0, true, true},
    {"mnuInstrnListShow", "&Show", "F3", 1, true, true},
    {"mnuInstrnListAppend", "&Append at end", "F4", 1, true, true},
    {"mnuInstrnListInsert", "&Insert before current", "Shift+F4", 1, true, true},
    {"mnuInstrnListOverwrite", "&Overwrite from current", "Ctrl+F4", 1, true, true},
    {"mnuInstrnListWrite", "&Write Instructions", "", 1, true, true},
    {"mnuInstrnSep1", kDashes34, "", 1, true, false},
    {"mnuInstrnPurgSym", "Purge (Fix) S&ymbol Table", "", 1, true, true},
    {"mnuInstrnPurgAddr", "Purge (Fix) A&ddress Table", "", 1, true, true},
    {"mnuInstrnToggleBreakpoint", "Toggle &Breakpoint", "Ctrl+B", 1, true, true},
    {"mnuInstrnUndo", "&Undo", "Ctrl+Z", 1, true, true},
    {"mnuInstrnRedo", "&Redo", "Ctrl+Y", 1, true, true},
    {"mnuInstrnSetPos", "SetPos", "", 1, false, false},
    {"mnuNotes", "&Notes", "", 0, true, true},
    {"MnuNotesBugs", "&Bugs", "", 1, true, true},
    {"mnuNotesThisVersion", "This &version", "", 1, true, true},
    {"mnuNotesLimits", "&Limitations", "", 1, true, true},
    {"mnuNotesToDo", "&ToDo", "", 1, true, true},
    {"mnuNotesMarkChanges", "Mark &Changed Values", "", 1, true, true},
    {"mnuNotesPlainChanges", "Don't Mark &Changed Values", "", 1, false, true},
    {"mnuNotesSep1", kDashes30, "", 1, true, false},
    {"mnuNotesRealFlags", "&Real CPU flags", "", 1, true, true},
    {"mnuRun", "&Run", "", 0, true, true},
    {"mnuRunFrmStrt", "From &First Instruction", "F8", 1, true, true},
    {"mnuRunFrmCrnt", "From &Current Instruction", "Shift+F8", 1, true, true},
    {"mnuRunFrmStart", "From S&TART Instruction", "Ctrl+F8", 1, true, true},
    {"mnuRunReCalc", "Re&Calc Address Labels", "", 1, false, false},
    {"mnuRunReCalcEqu", "ReCalc &Equates", "", 1, false, false},
    {"mnuRunFreeRun", "&Free Run Step Size", "F7", 1, true, true},
    {"mnuRunSingleStep", "&Single Step Size", "Shift+F7", 1, true, true},
    {"mnuRunStepSize", "&Any Step Size", "Ctrl+F7", 1, true, true},
    {"mnuRunAnimation", "A&nimation", "F6", 1, true, true},
    {"mnuRunNoAnimation", "&No Animation", "Ctrl+F6", 1, true, true},
    {"mnuRunHideButt", "&Hide Buttons on RUN", "", 1, true, true},
    {"mnuRunShowButt", "&Show Buttons on RUN", "", 1, false, true},
    {"mnuRunAbort", "Abort Current Run &X", "Shift+Ctrl+F8", 1, true, true},
    {"mnuRunStepBack", "Step &Back", "Shift+Ctrl+F7", 1, true, true},
    {"mnuRunTrace", "&Trace...", "Ctrl+T", 1, true, true},
    {"mnuKP", "&Keypad and Leds", "", 0, true, true},
    {"mnuKPShow", "&Show KPad  + 7 Segs", "F9", 1, true, true},
    {"mnuKPHide", "&Hide KPad + 7 SEgs", "Ctrl+F9", 1, true, true},
    {"mnuKPLEDShow", "Show L&EDS", "F2", 1, true, true},
    {"mnuKPLEDSHide", "Hide LE&DS", "Ctrl+F2", 1, true, true},
    {"mnuKP_Addr", "&Interface Adresses", "", 1, true, true},
    {"mnuKPAbout", "&About KeyPad and LEDS", "", 1, true, true},
};
// clang-format on

}  // namespace

// Compares names exactly, upper and lower case included, so "mnuNotesBugs" does not find
// "MnuNotesBugs". The first match in table order wins, and the tree keeps ownership of the item
// returned.
MenuItem* MenuTree::find(std::string_view name) const {
    for (const auto& item : items) {
        if (item->name() == name) return item.get();
    }
    return nullptr;
}

// Stops the program in every build, unlike an assert, so a misspelled name shows up as soon as the
// code that wires the item runs.
MenuItem& MenuTree::item(std::string_view name) const {
    MenuItem* found = find(name);
    if (!found) std::abort();
    return *found;
}

// The tree can be returned and moved freely: the items live on the heap, so the pointers in the
// bar and in the parent items stay valid when the vectors move or grow.
MenuTree BuildMainMenus() {
    MenuTree tree;
    // Holds the latest item seen at each depth. For example, mnuMnemonicBrnch at depth 1 fills
    // slot 1, the depth 2 row mnuMnemonicsBrnchUnsigned is then added to it, and mnuInstrnList at
    // depth 0 goes to the bar and takes over slot 0.
    MenuItem* parents[3] = {nullptr, nullptr, nullptr};
    for (const MenuRow& row : kMenus) {
        auto item = std::make_unique<MenuItem>(std::string(row.name), std::string(row.caption),
                                               std::string(row.shortcut));
        item->setVisible(row.visible);
        item->setEnabled(row.enabled);
        if (row.depth == 0) tree.bar.push_back(item.get());
        else if (parents[row.depth - 1]) parents[row.depth - 1]->addChild(*item);
        // Deeper slots are not cleared when a new menu starts, so a depth 2 row must follow a
        // depth 1 row of its own menu; otherwise it would join a submenu of the previous one.
        parents[row.depth] = item.get();
        // Comes last because the move empties the local pointer that the steps above still use.
        tree.items.push_back(std::move(item));
    }
    return tree;
}

}  // namespace hc11
