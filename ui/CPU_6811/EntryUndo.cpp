// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/EntryUndo.h"

#include "controls/ListRestore.h"

namespace hc11 {

EntryUndo::EntryUndo(InstructionEntry& entry, Machine& machine, ProgramLines& lines, SymbolTables& symbols,
                     const EntryPresets& presets, TextBox& status, const MenuTree& menus)
    : entry_(entry), machine_(machine), lines_(lines), symbols_(symbols), presets_(presets), status_(status) {
    menus.item("mnuInstrnUndo").onClick = [this] { mnuInstrnUndo_Click(); };
    menus.item("mnuInstrnRedo").onClick = [this] { mnuInstrnRedo_Click(); };
}

EntryUndo::Snapshot EntryUndo::take() const {
    return Snapshot{machine_.state(), lines_.box().items(), lines_.box().listIndex(), lines_.modified(),
                    symbols_.contents()};
}

void EntryUndo::put(const Snapshot& snapshot) {
    machine_.restore(snapshot.machine);
    for (const Register code : kAllRegisters) machine_.ShowRegister(code);
    machine_.RefreshFlags(kRegCCR);
    // The grid shows every byte as it is again.
    for (int address = 0; address <= kLastAddress; ++address) machine_.MemoryWritten(address);
    RestoreItems(lines_.box(), snapshot.lines);
    symbols_.restore(snapshot.symbols);
    lines_.box().setListIndex(snapshot.selected);
    lines_.setModified(snapshot.modified);
}

void EntryUndo::enter(MnemonicCode code) {
    if (presets_.loading) return entry_.enter(code);
    Snapshot before = take();
    entry_.enter(code);
    if (before.sameAs(take())) return;  // cancelled, or nothing it could change
    undo_.push_back(std::move(before));
    if (undo_.size() > kUndoLevels) undo_.pop_front();
    redo_.clear();
}

void EntryUndo::mnuInstrnUndo_Click() {
    if (undo_.empty()) return status_.setText("No entry to undo.");
    redo_.push_back(take());
    put(undo_.back());
    undo_.pop_back();
}

void EntryUndo::mnuInstrnRedo_Click() {
    if (redo_.empty()) return status_.setText("No entry to redo.");
    undo_.push_back(take());
    put(redo_.back());
    redo_.pop_back();
}

}  // namespace hc11
