// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a run did, line by line, kept so that Step Back can put the window back as it was
// before the last processed line: registers, flags, the data pointer, the RAM, the
// register panel (shown afresh from the registers, as a line shows what it changed), the
// selected line, the status box, and the boards as a line that wrote a port found them. Each line costs a small fixed record plus the old value of
// each byte it stored; the oldest lines are dropped beyond the capacity, so the memory is
// bounded whatever the run's length.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "controls/ListBox.h"
#include "controls/TextBox.h"
#include "machine/Machine.h"

namespace hc11 {

inline constexpr std::size_t kDefaultHistoryLines = 100000;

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
    // the run's loop.
    void beforeLine(int line) {
        if (held_ == ring_.size()) [[unlikely]] {
            // Mostly a line that stored nothing, with no status text to let go.
            const Record& gone = oldest();
            if (ramChangesOf(gone) == 0 && !gone.boards && firstOrdinal_ + 1 < nextStatusOrdinal_) {
                --held_;
                ++firstOrdinal_;
            } else {
                dropOldest();
            }
        }
        const MachineState& state = machine_.state();
        Record& r = ring_[newest_];
        r.registers = state.registers;
        r.flags = state.flags;
        r.conditions = state.conditions;
        r.dataPointer = state.dataPointer;
        r.line = line;
        r.ramStart = journal_.end();
        r.boards = false;
        if (++newest_ == ring_.size()) [[unlikely]]
            newest_ = 0;
        ++held_;
        if (status_.revision() != statusRevision_) [[unlikely]]
            keepStatus();
    }

    // Puts back the state before the newest kept line; false when none is kept.
    bool stepBack();
    std::size_t linesHeld() const { return held_; }
    std::size_t ramChangesHeld() const { return journal_.size(); }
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
    // summary copied as they lie in the machine, a few wide moves.
    struct Record {
        std::array<std::int32_t, kRegisterCount> registers;
        std::array<int, kFlagPositions + 1> flags;
        ConditionSummary conditions;
        std::int32_t dataPointer;
        int line;
        std::uint64_t ramStart;    // the journal's count of changes when the line began
        bool boards;               // the newest of boards_ is this line's
    };
    struct StatusText {
        std::uint64_t ordinal;  // the record from which on the status read so
        std::string text;
    };

    void portStoring();
    // The changes the oldest record's line made: up to the next record's start.
    std::uint64_t ramChangesOf(const Record& oldest) {
        return (held_ > 1 ? back(held_ - 1).ramStart : journal_.end()) - oldest.ramStart;
    }
    [[gnu::noinline]] void dropOldest();
    [[gnu::noinline]] void keepStatus();
    void noteNextStatus();
    // Slots counted back from the slot after the newest, without a division.
    Record& back(std::size_t n) { return ring_[newest_ >= n ? newest_ - n : newest_ + ring_.size() - n]; }
    Record& oldest() { return back(held_); }
    Record& newest() { return back(1); }
    void attach(bool on);

    Machine& machine_;
    ListBox& list_;
    TextBox& status_;
    std::size_t capacity_;
    bool enabled_ = false;
    bool inRun_ = false;

    std::vector<Record> ring_;  // sized to the capacity when recording begins
    std::size_t newest_ = 0;    // the slot after the newest record
    std::size_t held_ = 0;
    RamJournal journal_;
    std::deque<std::function<void()>> boards_;
    std::deque<StatusText> statuses_;
    // The ordinal of statuses_[1], from which on statuses_.front() is no longer read.
    std::uint64_t nextStatusOrdinal_ = ~0ULL;
    std::uint64_t firstOrdinal_ = 0;  // the ordinal of the oldest record
    unsigned long long statusRevision_ = ~0ULL;
    // The machine as the history last left it; a run that finds it otherwise starts afresh.
    MachineState leftAt_;
    bool leftAtKnown_ = false;
};

}  // namespace hc11
