// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/LineHistory.h"

#include <algorithm>
#include <utility>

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
    capacity_ = lines == 0 ? 1 : lines;
    ring_.reset();
    slots_ = 0;
    clear();
    // A run that goes on records into a ring of the new size.
    if (inRun_) makeRing();
}

void LineHistory::makeRing() {
    if (ring_) return;
    const std::size_t slots = std::min(kFirstRingSlots, fullSlots());
    // Default-initialised: a record is written before it is read, so none is zeroed.
    ring_.reset(new Record[slots]);
    slots_ = slots;
    clear();
}

void LineHistory::grow() {
    const std::size_t slots = std::min(slots_ * 2, fullSlots());
    std::unique_ptr<Record[]> ring(new Record[slots]);
    // The oldest record first: from its slot to the ring's end, then from the start.
    const std::size_t at = nextSlot();
    const std::size_t oldestSlot = at >= held_ ? at - held_ : at + slots_ - held_;
    const std::size_t toEnd = std::min(held_, slots_ - oldestSlot);
    std::copy_n(ring_.get() + oldestSlot, toEnd, ring.get());
    std::copy_n(ring_.get(), held_ - toEnd, ring.get() + toEnd);
    ring_ = std::move(ring);
    slots_ = slots;
    next_ = ring_.get() + held_;
}

void LineHistory::clear() {
    next_ = ring_.get();
    held_ = 0;
    noteLimit();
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
    makeRing();
    inRun_ = true;
    attach(true);
}

void LineHistory::runEnded() {
    if (!enabled_ || !inRun_) return;
    inRun_ = false;
    attach(false);
    trimToCapacity();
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
    const std::uint64_t ordinal = firstOrdinal_ + held_ - 1;
    if (!boards_.empty() && boards_.back().ordinal == ordinal) return;
    boards_.push_back(BoardsBefore{ordinal, captureBoards()});
}

void LineHistory::dropOldest(std::size_t count) {
    if (count == 0) return;
    if (count > held_) count = held_;
    held_ -= count;
    firstOrdinal_ += count;
    journal_.dropOldest((held_ > 0 ? ramStartOf(oldest()) : journal_.end()) - journal_.begin());
    while (!boards_.empty() && boards_.front().ordinal < firstOrdinal_) boards_.pop_front();
    // The status text a kept record reads is the newest one that began at or before it.
    while (statuses_.size() > 1 && statuses_[1].ordinal <= firstOrdinal_) statuses_.pop_front();
    noteNextStatus();
    noteLimit();
}

LineHistory::Record* LineHistory::makeRoom() {
    if (held_ == slots_ && slots_ < fullSlots()) {
        grow();
    } else {
        if (nextSlot() == slots_) next_ = ring_.get();
        if (held_ == slots_) dropOldest(slots_ - capacity_);
    }
    noteLimit();
    return next_;
}

void LineHistory::noteLimit() {
    const std::size_t at = nextSlot();
    const std::size_t oldestSlot = at >= held_ ? at - held_ : at + slots_ - held_;
    limit_ = ring_.get() + (held_ > 0 && oldestSlot >= at ? oldestSlot : slots_);
}

bool LineHistory::leftAsItWas() const {
    if (inRun_ || !leftAtKnown_) return true;
    MachineState now = machine_.state();
    // The PC is the selected line: a click in the list moves it.
    now.registers[IndexOf(kRegPC)] = leftAt_.registers[IndexOf(kRegPC)];
    return now == leftAt_;
}

bool LineHistory::stepBack() {
    trimToCapacity();
    if (!enabled_ || held_ == 0) return false;
    if (!leftAsItWas()) {
        clear();
        return false;
    }
    const Record r = newest();
    const std::uint64_t ordinal = firstOrdinal_ + held_ - 1;
    next_ = (nextSlot() == 0 ? ring_.get() + slots_ : next_) - 1;
    --held_;
    noteLimit();

    MachineState state = machine_.state();
    state.registers = r.registers;
    state.flags = r.flags;
    state.conditions = r.conditions;
    state.dataPointer = r.dataPointer;
    std::array<bool, kRamSize> touched{};
    const std::uint64_t ramStart = ramStartOf(r);
    while (journal_.end() > ramStart) {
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
    if (!boards_.empty() && boards_.back().ordinal == ordinal) {
        if (boards_.back().putBack) boards_.back().putBack();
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
