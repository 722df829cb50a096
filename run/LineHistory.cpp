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
    lines_ = 0;
    replays_.clear();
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
    dropWholeRecordsBeyondCapacity();
    leftAt_ = machine_.state();
    leftAtKnown_ = true;
}

void LineHistory::keepStatus(std::uint64_t ordinal) {
    statusRevision_ = status_.revision();
    statuses_.push_back(StatusText{ordinal, status_.text()});
    noteNextStatus();
}

void LineHistory::noteNextStatus() { nextStatusOrdinal_ = statuses_.size() > 1 ? statuses_[1].ordinal : ~0ULL; }

void LineHistory::portStoring() {
    if (lines_ == 0 || !captureBoards) return;  // a store before the first line
    const std::uint64_t ordinal = firstOrdinal_ + lines_ - 1;
    if (!boards_.empty() && boards_.back().ordinal == ordinal) return;
    boards_.push_back(BoardsBefore{ordinal, captureBoards()});
}

void LineHistory::batchStarting(int line, std::shared_ptr<const BatchReplay> replay, bool realFlags) {
    Record* r = next_;
    if (r == limit_) r = makeRoom();
    const MachineState& state = machine_.state();
    std::memcpy(&r->registers, &state.registers, kRecordedHead);
    // PC as the line-by-line run shows it before the line.
    r->registers[IndexOf(kRegPC)] = line;
    r->line = line;
    r->ramStart = static_cast<std::uint32_t>(journal_.end());
    r->lines = 0;
    r->realFlags = realFlags;
    r->replay = replay.get();
    if (replays_.empty() || replays_.back() != replay) replays_.push_back(std::move(replay));
    next_ = r + 1;
    ++held_;
}

void LineHistory::batchEnded(long long lines) {
    Record& batch = newest();
    if (lines == 0) {
        next_ = &batch;
        --held_;
        noteLimit();
        return;
    }
    batch.lines = static_cast<std::uint32_t>(lines);
    lines_ += static_cast<std::size_t>(lines);
    if (status_.revision() != statusRevision_) [[unlikely]]
        keepStatus(firstOrdinal_ + lines_ - static_cast<std::size_t>(lines));
    dropWholeRecordsBeyondCapacity();
}

void LineHistory::dropWholeRecordsBeyondCapacity() {
    std::size_t count = 0;
    std::size_t records = held_;
    while (records > 0) {
        const Record& r = back(records);
        if (lines_ - count - r.lines < capacity_) break;
        count += r.lines;
        --records;
    }
    dropOldest(count);
}

void LineHistory::dropBatchFront(Record& batch, std::size_t count) {
    MachineState state = machine_.state();
    for (std::uint64_t sequence = journal_.end(); sequence > ramStartOf(batch);) {
        const RamChange change = journal_.at(--sequence);
        state.ram[change.address] = change.before;
    }
    std::memcpy(&state.registers, &batch.registers, kRecordedHead);
    RamJournal stores;
    batch.line = batch.replay->replay(state, batch.line, static_cast<long long>(count), batch.realFlags, stores);
    std::memcpy(&batch.registers, &state.registers, kRecordedHead);
    batch.ramStart = static_cast<std::uint32_t>(ramStartOf(batch) + stores.end());
    batch.lines -= static_cast<std::uint32_t>(count);
}

void LineHistory::dropOldest(std::size_t count) {
    if (count == 0) return;
    if (count > lines_) count = lines_;
    lines_ -= count;
    firstOrdinal_ += count;
    while (count > 0) {
        Record& oldestRecord = oldest();
        if (oldestRecord.lines > count) {
            dropBatchFront(oldestRecord, count);
            break;
        }
        count -= oldestRecord.lines;
        --held_;
    }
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
        // Full, the ring holds more lines than its slots, and the capacity fewer.
        if (held_ == slots_) dropOldest(lines_ - capacity_);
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
    if (!enabled_ || lines_ == 0) return false;
    if (!leftAsItWas()) {
        clear();
        return false;
    }
    trimToCapacity();
    Record& r = newest();
    const std::uint64_t ordinal = firstOrdinal_ + lines_ - 1;

    MachineState state = machine_.state();
    state.registers = r.registers;
    state.flags = r.flags;
    state.conditions = r.conditions;
    state.dataPointer = r.dataPointer;
    // Each cell undone, by the newest store undone there, counted from 1.
    std::array<std::uint64_t, kRamSize> undone{};
    const std::uint64_t ramStart = ramStartOf(r);
    while (journal_.end() > ramStart) {
        const std::uint64_t sequence = journal_.end();
        const RamChange change = journal_.takeNewest();
        state.ram[change.address] = change.before;  // the oldest store of the line is undone last
        if (undone[change.address] == 0) undone[change.address] = sequence;
    }
    int line = r.line;
    if (r.lines > 1) {
        // A batch's lines before its newest run again from the state before its first.
        line = r.replay->replay(state, r.line, r.lines - 1, r.realFlags, journal_);
        --r.lines;
    } else {
        next_ = (nextSlot() == 0 ? ring_.get() + slots_ : next_) - 1;
        --held_;
    }
    --lines_;
    noteLimit();
    machine_.restore(state);

    // The grid shows the bytes put back; the ports do not react to them, the boards are
    // put back as they were instead.
    auto portHook = std::move(machine_.onPortWritten);
    machine_.onPortWritten = nullptr;
    for (int address = 0; address < kRamSize; ++address) {
        // The cells the line stepped back over stored to; the batch's lines before it stored
        // theirs again.
        if (undone[static_cast<std::size_t>(address)] > journal_.end()) machine_.MemoryWritten(address);
    }
    machine_.onPortWritten = std::move(portHook);
    if (!boards_.empty() && boards_.back().ordinal == ordinal) {
        if (boards_.back().putBack) boards_.back().putBack();
        boards_.pop_back();
    }

    for (const Register code : kAllRegisters) machine_.ShowRegister(code);
    machine_.RefreshFlags(kRegCCR);

    if (line < list_.listCount()) list_.setListIndex(line);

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
