// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a run did, line by line, kept so that Step Back can put the window back as it was
// before the last processed line: registers, flags, the data pointer, the RAM, the
// register panel (shown afresh from the registers, as a line shows what it changed), the
// selected line, the status box, and the boards as a line that wrote a port found them. Each line costs a small fixed
// record plus the old value of each byte it stored; the oldest lines are dropped beyond the
// capacity, so the memory is bounded whatever the run's length.

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "controls/ListBox.h"
#include "controls/TextBox.h"
#include "machine/Machine.h"
#include "run/BatchReplay.h"

namespace hc11 {

inline constexpr std::size_t kDefaultHistoryLines = 100000;
// A run's first ring, in records; it doubles as lines come, up to what the capacity needs,
// so a short program's history holds a short program's memory.
inline constexpr std::size_t kFirstRingSlots = 1024;

class LineHistory {
public:
    LineHistory(Machine& machine, ListBox& list, TextBox& status,
                std::size_t capacity = kDefaultHistoryLines);
    ~LineHistory();
    LineHistory(const LineHistory&) = delete;
    LineHistory& operator=(const LineHistory&) = delete;

    // Off, nothing is recorded and what was kept goes.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    void setCapacity(std::size_t lines);
    std::size_t capacity() const { return capacity_; }

    // A run begins and ends. A machine changed since the history last left it (an entry,
    // a typed register, a RAM cell, a new program) makes what was kept meaningless: it goes.
    void runStarting();
    void runEnded();
    // Before line `line` of a run executes: a record written, written here so that it joins
    // the run's loop. The ring holds a batch of lines beyond the capacity, let go together,
    // so that a line costs a copy and a few comparisons.
    void beforeLine(int line) {
        Record* r = next_;
        if (r == limit_) [[unlikely]]
            r = makeRoom();
        const MachineState& state = machine_.state();
        std::memcpy(&r->registers, &state.registers, kRecordedHead);
        r->line = line;
        r->ramStart = static_cast<std::uint32_t>(journal_.end());
        r->lines = 1;
        next_ = r + 1;
        ++held_;
        ++lines_;
        if (status_.revision() != statusRevision_) [[unlikely]]
            keepStatus(firstOrdinal_ + lines_ - 1);
    }

    // A batch of lines run on the state directly begins at line `line`: it is kept as one
    // record of the state before that line, and its lines are run again from there by
    // `replay` (under the CPU's flag rules when `realFlags`) when they are stepped back into.
    void batchStarting(int line, std::shared_ptr<const BatchReplay> replay, bool realFlags);
    // It ran `lines` lines (none: nothing is kept of it).
    void batchEnded(long long lines);

    // Puts back the state before the newest kept line; false when none is kept, or when the
    // machine changed after the run (then what was kept goes: it would mix the change with
    // an older line).
    bool stepBack();
    // Between runs: the machine is as the history left it, whatever line is selected since.
    bool leftAsItWas() const;
    // At most the capacity, once a run has ended.
    std::size_t linesHeld() const { return lines_ < capacity_ ? lines_ : capacity_; }
    std::size_t ramChangesHeld() const { return journal_.size(); }
    // The records the ring has room for now.
    std::size_t ringSlots() const { return slots_; }
    void clear();

    // Set by the window: takes what the boards show and returns what puts it back. Asked
    // once for a line, before its first store to a port.
    std::function<std::function<void()>()> captureBoards;
    // The ports' addresses, whose stores ask for the boards.
    void watchPorts(int first, int last) {
        journal_.firstWatched = first;
        journal_.lastWatched = last;
    }

private:
    // A fixed record a line, written into a ring: the registers, flag table and condition
    // summary copied as they lie together in the machine, in one move.
    struct Record {
        std::array<std::int32_t, kRegisterCount> registers;
        std::array<std::uint8_t, kFlagPositions + 1> flags;
        ConditionSummary conditions;
        std::int32_t dataPointer;
        int line;
        std::uint32_t ramStart;  // the journal's count of changes when the line began, its low bits
        // The lines it stands for: 1, or a batch's lines from `line` on, which `replay` runs again.
        std::uint32_t lines;
        bool realFlags;
        const BatchReplay* replay;
    };
    static constexpr std::size_t kRecordedHead =
        offsetof(MachineState, dataPointer) + sizeof(std::int32_t) - offsetof(MachineState, registers);
    static_assert(offsetof(MachineState, flags) - offsetof(MachineState, registers) ==
                          offsetof(Record, flags) - offsetof(Record, registers) &&
                      offsetof(MachineState, conditions) - offsetof(MachineState, registers) ==
                          offsetof(Record, conditions) - offsetof(Record, registers) &&
                      offsetof(MachineState, dataPointer) - offsetof(MachineState, registers) ==
                          offsetof(Record, dataPointer) - offsetof(Record, registers),
                  "a record's head lies as the machine state's registers, flags, summary and data pointer do");
    // The journal's count of changes when the record's line began; a ring never holds
    // anywhere near 2^32 changes.
    std::uint64_t ramStartOf(const Record& r) const {
        return journal_.end() - static_cast<std::uint32_t>(static_cast<std::uint32_t>(journal_.end()) - r.ramStart);
    }
    // What the boards showed before the first port store of the record `ordinal`.
    struct BoardsBefore {
        std::uint64_t ordinal;
        std::function<void()> putBack;
    };
    struct StatusText {
        std::uint64_t ordinal;  // the record from which on the status read so
        std::string text;
    };

    void portStoring();
    // Lets the oldest `count` records go, with their stores, boards and status texts.
    [[gnu::noinline]] void dropOldest(std::size_t count);
    // At the end of the ring or at its oldest record: a full ring smaller than the capacity
    // needs grows; otherwise the ring goes on from its start, and a full one lets a batch go.
    [[gnu::noinline]] Record* makeRoom();
    // The first ring, when there is none (none yet, or the capacity changed), empty.
    void makeRing();
    // The ring twice as large, up to fullSlots(), its records kept oldest first.
    void grow();
    // The capacity and a batch of an eighth beyond it, let go when the ring is full.
    std::size_t fullSlots() const { return capacity_ + capacity_ / 8 + 1; }
    // Where the newest record may go on to without a look: the oldest record ahead of it,
    // or the end of the ring.
    void noteLimit();
    // Down to the capacity: what a run held beyond it goes as the run ends.
    void trimToCapacity() {
        if (lines_ > capacity_) dropOldest(lines_ - capacity_);
    }
    // What lies wholly beyond the capacity goes: the memory stays bounded by the capacity
    // and a batch, and the oldest batch is cut down to the capacity only when stepping back
    // needs it.
    void dropWholeRecordsBeyondCapacity();
    // The oldest record, a batch, gives up its first `count` lines (fewer than it holds):
    // they run again from the RAM as the batch found it, and it keeps the state after them.
    void dropBatchFront(Record& batch, std::size_t count);
    // From the record `ordinal` on, the status read so.
    [[gnu::noinline]] void keepStatus(std::uint64_t ordinal);
    void noteNextStatus();
    // Slots counted back from the slot after the newest, without a division.
    std::size_t nextSlot() const { return static_cast<std::size_t>(next_ - ring_.get()); }
    Record& back(std::size_t n) {
        const std::size_t at = nextSlot();
        return ring_[at >= n ? at - n : at + slots_ - n];
    }
    Record& oldest() { return back(held_); }
    Record& newest() { return back(1); }
    void attach(bool on);

    Machine& machine_;
    ListBox& list_;
    TextBox& status_;
    std::size_t capacity_;
    bool enabled_ = false;
    bool inRun_ = false;

    // Made when recording begins and grown as lines come, up to the capacity and a batch
    // beyond it; its records are written before they are read.
    std::unique_ptr<Record[]> ring_;
    std::size_t slots_ = 0;
    Record* next_ = nullptr;  // the slot after the newest record
    Record* limit_ = nullptr;
    std::size_t held_ = 0;   // records
    std::size_t lines_ = 0;  // the lines they stand for
    // The batches' replays that records may point to.
    std::deque<std::shared_ptr<const BatchReplay>> replays_;
    RamJournal journal_;
    std::deque<BoardsBefore> boards_;
    std::deque<StatusText> statuses_;
    // The ordinal of statuses_[1], from which on statuses_.front() is no longer read.
    std::uint64_t nextStatusOrdinal_ = ~0ULL;
    std::uint64_t firstOrdinal_ = 0;  // the ordinal of the oldest line
    unsigned long long statusRevision_ = ~0ULL;
    // The machine as the history last left it; a run that finds it otherwise starts afresh.
    MachineState leftAt_;
    bool leftAtKnown_ = false;
};

}  // namespace hc11
