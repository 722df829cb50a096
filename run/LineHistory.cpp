// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/LineHistory.h"

namespace hc11 {

LineHistory::LineHistory(Machine& machine, ListBox& list, TextBox& status, std::size_t capacity)
    : machine_(machine), list_(list), status_(status), capacity_(capacity == 0 ? 1 : capacity) {
    journal_.firstWatched = 0x1F0;
    journal_.lastWatched = 0x1F7;
    journal_.onWatchedStore = [this] { portStoring(); };
}

LineHistory::~LineHistory() { attach(false); }

void LineHistory::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (!on) {
        attach(false);
        clear();
    }
}

void LineHistory::setCapacity(std::size_t lines) {
    clear();
    capacity_ = lines == 0 ? 1 : lines;
    ring_.clear();
    ring_.shrink_to_fit();
}

void LineHistory::clear() {
    newest_ = 0;
    held_ = 0;
    journal_.clear();
    boards_.clear();
    statuses_.clear();
    nextStatusOrdinal_ = ~0ULL;
    firstOrdinal_ = 0;
    statusRevision_ = ~0ULL;
    leftAtKnown_ = false;
}

// Stores are heard only while a run goes on: between runs the machine changes through
// entries and typing, which the comparison at the next run's start catches whole.
void LineHistory::attach(bool on) { machine_.attachJournal(on ? &journal_ : nullptr); }

void LineHistory::runStarting() {
    if (!enabled_) return;
    if (leftAtKnown_ && !(machine_.state() == leftAt_)) clear();
    if (ring_.size() != capacity_) ring_.resize(capacity_);
    inRun_ = true;
    attach(true);
}

void LineHistory::runEnded() {
    if (!enabled_ || !inRun_) return;
    inRun_ = false;
    attach(false);
    leftAt_ = machine_.state();
    leftAtKnown_ = true;
}

void LineHistory::keepStatus() {
    statusRevision_ = status_.revision();
    statuses_.push_back(StatusText{firstOrdinal_ + held_ - 1, status_.text()});
    noteNextStatus();
}

void LineHistory::noteNextStatus() { nextStatusOrdinal_ = statuses_.size() > 1 ? statuses_[1].ordinal : ~0ULL; }

void LineHistory::portStoring() {
    if (held_ == 0 || !captureBoards) return;  // a store before the first line
    Record& r = newest();
    if (r.boards) return;
    boards_.push_back(captureBoards());
    r.boards = true;
}

void LineHistory::dropOldest() {
    const Record& r = oldest();
    journal_.dropOldest(ramChangesOf(r));
    if (r.boards) [[unlikely]]
        boards_.pop_front();
    --held_;
    ++firstOrdinal_;
    // The status text a kept record reads is the newest one that began at or before it.
    while (statuses_.size() > 1 && statuses_[1].ordinal <= firstOrdinal_) [[unlikely]]
        statuses_.pop_front();
    noteNextStatus();
}

bool LineHistory::stepBack() {
    if (!enabled_ || held_ == 0) return false;
    const Record r = newest();
    const std::uint64_t ordinal = firstOrdinal_ + held_ - 1;
    newest_ = newest_ == 0 ? ring_.size() - 1 : newest_ - 1;
    --held_;

    MachineState state = machine_.state();
    state.registers = r.registers;
    state.flags = r.flags;
    state.conditions = r.conditions;
    state.dataPointer = r.dataPointer;
    std::array<bool, kRamSize> touched{};
    while (journal_.end() > r.ramStart) {
        const RamChange change = journal_.takeNewest();
        state.ram[change.address] = change.before;  // the oldest store of the line is undone last
        touched[change.address] = true;
    }
    machine_.restore(state);

    // The grid shows the bytes put back; the ports do not react to them, the boards are
    // put back as they were instead.
    auto portHook = std::move(machine_.onPortWritten);
    machine_.onPortWritten = nullptr;
    for (int address = 0; address < kRamSize; ++address) {
        if (touched[static_cast<std::size_t>(address)]) machine_.MemoryWritten(address);
    }
    machine_.onPortWritten = std::move(portHook);
    if (r.boards) {
        if (boards_.back()) boards_.back()();
        boards_.pop_back();
    }

    for (const Register code : kAllRegisters) machine_.ShowRegister(code);
    machine_.RefreshFlags(kRegCCR);

    if (r.line < list_.listCount()) list_.setListIndex(r.line);

    // The status text the line found: the newest kept from it or before. One kept from this
    // very line goes with it, and the next line recorded keeps its own again.
    while (!statuses_.empty() && statuses_.back().ordinal > ordinal) statuses_.pop_back();
    if (!statuses_.empty()) {
        status_.setText(statuses_.back().text);
        if (statuses_.back().ordinal == ordinal) {
            statuses_.pop_back();
            statusRevision_ = ~0ULL;
        } else {
            statusRevision_ = status_.revision();
        }
    }
    noteNextStatus();
    leftAt_ = machine_.state();
    leftAtKnown_ = true;
    return true;
}

}  // namespace hc11
