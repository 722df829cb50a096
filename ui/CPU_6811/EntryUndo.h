// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo and Redo of palette entries (Instructions menu, Ctrl+Z and Ctrl+Y): an entry executes
// at once, so undoing it puts back the machine, the instruction list, both symbol tables, the
// selection, the modified flag and the boards as they were before it. Entries made while a
// file is read are the reading's, not a person's, and are not kept.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "controls/TextBox.h"
#include "entry/EntryPresets.h"
#include "entry/InstructionEntry.h"
#include "machine/Machine.h"
#include "program/ProgramLines.h"
#include "program/SymbolTables.h"
#include "ui/CPU_6811/MainMenus.h"

namespace hc11 {

inline constexpr std::size_t kUndoLevels = 100;

class EntryUndo {
public:
    EntryUndo(InstructionEntry& entry, Machine& machine, ProgramLines& lines, SymbolTables& symbols,
              const EntryPresets& presets, TextBox& status, const MenuTree& menus);

    // A palette button's click: the entry, kept for Undo when it changed anything.
    void enter(MnemonicCode code);
    void mnuInstrnUndo_Click();
    void mnuInstrnRedo_Click();
    std::size_t undoLevels() const { return undo_.size(); }
    std::size_t redoLevels() const { return redo_.size(); }

    // Set by the window: takes what the boards show and returns what puts it back, as for
    // Step Back. An entry that stored to a port made the boards react; its undo puts them back.
    std::function<std::function<void()>()> captureBoards;

private:
    struct Snapshot {
        MachineState machine;
        std::vector<std::string> lines;
        int selected;
        bool modified;
        SymbolTables::Contents symbols;
        std::function<void()> putBoardsBack;  // none without captureBoards
        bool sameAs(const Snapshot& other) const {
            return machine == other.machine && lines == other.lines && symbols == other.symbols;
        }
    };
    Snapshot take() const;
    void put(const Snapshot& snapshot);

    InstructionEntry& entry_;
    Machine& machine_;
    ProgramLines& lines_;
    SymbolTables& symbols_;
    const EntryPresets& presets_;
    TextBox& status_;
    std::deque<Snapshot> undo_;
    std::deque<Snapshot> redo_;
};

}  // namespace hc11
