// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last lines a run processed, for the trace window: a ring of traced lines that the
// run appends to once a line and a view reads at its own pace. Beyond its capacity the
// oldest line goes, so the memory is bounded whatever the run's length.
//
// A line's text is not copied as it runs: until the program changes it is the program's
// line of that index, read from the list when the line is read. Just before any change to
// the list the lines recorded since the last change keep their texts, so every line reads
// as it was when it ran, and a free run whose lines mostly leave the ring unread copies
// next to nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/ListBox.h"
#include "machine/MachineState.h"
#include "run/TracedLine.h"

namespace hc11 {

class TraceRing {
public:
    // `program`: the instruction list the recorded lines index, which must outlive this.
    TraceRing(ListBox& program, std::size_t capacity);
    ~TraceRing();
    TraceRing(const TraceRing&) = delete;
    TraceRing& operator=(const TraceRing&) = delete;

    // The line has run: the registers and flags it left and the line selected after it.
    void record(int line, const MachineState& state, int selected) {
        Slot* slot;
        if (!full_) [[unlikely]] {
            slot = &slots_.emplace_back();
            full_ = slots_.size() == capacity_;
        } else {
            slot = &slots_[next_];
            if (++next_ == slots_.size()) [[unlikely]]
                next_ = 0;
        }
        slot->line.take(line, state, selected);
        slot->textKept = false;
        ++untaken_;
        ++revision_;
    }

    std::size_t capacity() const { return capacity_; }
    // Keeps the newest lines that fit, in their order.
    void setCapacity(std::size_t lines);
    void clear();

    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    // The i-th line held, the oldest first.
    const TracedLine& at(std::size_t i) const {
        const std::size_t index = next_ + i;
        Slot& slot = slots_[index < slots_.size() ? index : index - slots_.size()];
        if (!slot.textKept) keepText(slot);
        return slot.line;
    }
    // Moves with every line recorded and every change of what the ring holds, so a view
    // knows when to look again.
    std::uint64_t revision() const { return revision_; }

private:
    struct Slot {
        TracedLine line;
        bool textKept = false;  // else the text is the program's line of its index
    };

    void keepText(Slot& slot) const;
    // The program is about to change: every line not yet given its text takes it now.
    void keepTexts();

    ListBox& program_;
    std::size_t capacity_;
    mutable std::vector<Slot> slots_;  // grows to the capacity, then is overwritten in turn
    std::size_t next_ = 0;             // the oldest slot once full, which the next line takes
    bool full_ = false;                // the slots have reached the capacity
    std::size_t untaken_ = 0;          // the newest lines recorded since the texts were kept
    std::uint64_t revision_ = 0;
    Signal<const ListChange&>::Connection programWatch_;
};

}  // namespace hc11
