// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/EntryUndo.h"

#include "controls/ListRestore.h"

#include <utility>

namespace hc11 {

EntryUndo::EntryUndo(InstructionEntry& entry, Machine& machine, ProgramLines& lines, SymbolTables& symbols,
                     const EntryPresets& presets, TextBox& status, const MenuTree& menus)
    : entry_(entry), machine_(machine), lines_(lines), symbols_(symbols), presets_(presets), status_(status) {
    menus.item("mnuInstrnUndo").onClick = [this] { mnuInstrnUndo_Click(); };
    menus.item("mnuInstrnRedo").onClick = [this] { mnuInstrnRedo_Click(); };
}

EntryUndo::Snapshot EntryUndo::take() const {
    return Snapshot{machine_.state(), lines_.box().items(), lines_.box().listIndex(), lines_.modified(),
                    symbols_.contents(), captureBoards ? captureBoards() : nullptr};
}

void EntryUndo::put(const Snapshot& snapshot) {
    const MachineState was = machine_.state();
    machine_.restore(snapshot.machine);
    for (const Register code : kAllRegisters) machine_.ShowRegister(code);
    machine_.RefreshFlags(kRegCCR);
    // The grid shows the bytes put back, and only those: a byte never written keeps its
    // "$00". The ports do not react to them (a show or hide port would show or hide a
    // board); the boards are put back as they were instead.
    auto portHook = std::move(machine_.onPortWritten);
    machine_.onPortWritten = nullptr;
    for (int address = 0; address < kRamSize; ++address) {
        const auto at = static_cast<std::size_t>(address);
        if (was.ram[at] != snapshot.machine.ram[at]) machine_.MemoryWritten(address);
    }
    machine_.onPortWritten = std::move(portHook);
    if (snapshot.putBoardsBack) snapshot.putBoardsBack();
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
