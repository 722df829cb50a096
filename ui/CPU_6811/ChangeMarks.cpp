// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/ChangeMarks.h"

#include <utility>

namespace hc11 {

// Marks what differs between two machine states. before keeps a copy of the state, and after
// compares it with the present one, marks the boxes and RAM bytes that differ and keeps the
// present state for the next comparison. Handlers wrapped by markChangesOf go through around,
// which makes the same comparison for a single call.
ChangeMarks::ChangeMarks(Machine& machine, RegisterBoxes boxes, RamGrid& ram, const MenuTree& menus)
    : machine_(machine),
      boxes_(boxes),
      ram_(ram),
      markItem_(menus.item("mnuNotesMarkChanges")),
      plainItem_(menus.item("mnuNotesPlainChanges")) {
    markItem_.onClick = [this] { setOn(true); };
    plainItem_.onClick = [this] { setOn(false); };
}

void ChangeMarks::setOn(bool on) {
    if (!on) clearMarks();
    on_ = on;
    markItem_.setVisible(!on);
    plainItem_.setVisible(on);
}

void ChangeMarks::before() {
    if (!on_) return;
    clearMarks();
    before_ = machine_.state();
}

void ChangeMarks::after() {
    if (!on_) return;
    clearMarks();
    const MachineState& now = machine_.state();
    for (const Register reg : kAllRegisters) {
        const std::size_t r = IndexOf(reg);
        // The PC is the selected line: it moves with every click in the list.
        const bool changed = reg != kRegPC && now.registers[r] != before_.registers[r];
        // The flags are compared apart from the registers, so a changed flag marks the binary CCR
        // box even when the register's own value is the same.
        mark(boxes_.binary[r], changed || (reg == kRegCCR && now.flags != before_.flags));
        mark(boxes_.hex[r], changed);
    }
    for (std::size_t r = 0; r < 2; ++r) {
        mark(boxes_.character[r], now.registers[r] != before_.registers[r]);
        mark(boxes_.carry[r], now.flags[kFlagC] != before_.flags[kFlagC]);
    }
    mark(boxes_.conditions, !(now.conditions == before_.conditions));
    for (int address = 0; address < kRamSize; ++address) {
        const auto at = static_cast<std::size_t>(address);
        if (now.ram[at] != before_.ram[at]) markedBytes_.push_back(address);
    }
    ram_.markBytes(markedBytes_, kChangedColour);
    before_ = now;
}

void ChangeMarks::markChangesOf(std::function<void()>& handler) {
    if (!handler) return;
    // The handler must be set before it is wrapped: an empty one is left alone, and one assigned
    // later would replace the wrapper and its marking.
    handler = [this, inner = std::move(handler)] { around(inner); };
}

void ChangeMarks::markChangesOf(std::function<void(int&)>& handler) {
    if (!handler) return;
    handler = [this, inner = std::move(handler)](int& key) { around([&] { inner(key); }); };
}

void ChangeMarks::around(const std::function<void()>& change) {
    if (!on_) return change();
    MachineState was = machine_.state();
    change();
    if (machine_.state() == was) return;
    // The copy becomes before_ only once a change is certain; calling before() ahead of the
    // handler would have cleared the marks even when nothing changed.
    before_ = std::move(was);
    after();
}

void ChangeMarks::mark(TextBox* box, bool changed) {
    if (!box || !changed) return;
    // This is the box's own look only because after clears the old marks first; otherwise navy and
    // bold would be saved and later put back as its normal look.
    looks_.push_back(Look{box, box->foreColour(), box->fontBold()});
    box->setForeColour(kChangedColour);
    box->setFontBold(true);
}

void ChangeMarks::clearMarks() {
    for (const Look& look : looks_) {
        look.box->setForeColour(look.colour);
        look.box->setFontBold(look.bold);
    }
    looks_.clear();
    if (markedBytes_.empty()) return;
    markedBytes_.clear();
    ram_.markBytes(markedBytes_, kChangedColour);
}

std::vector<const TextBox*> ChangeMarks::marked() const {
    std::vector<const TextBox*> boxes;
    for (const Look& look : looks_) boxes.push_back(look.box);
    return boxes;
}

}  // namespace hc11
