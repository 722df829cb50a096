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
// next to nothing. Each line also follows its line through the program's changes, as
// breakpoints do, so a row chosen later finds the line that ran (or none, once it is gone).

#include <algorithm>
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
        TracedLine* slot;
        if (!full_) [[unlikely]] {
            slot = &slots_.emplace_back();
            full_ = slots_.size() == capacity_;
        } else {
            slot = &slots_[next_];
            if (++next_ == slots_.size()) [[unlikely]]
                next_ = 0;
        }
        slot->take(line, state, selected);
        ++sinceChange_;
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
        TracedLine& line = slots_[slotOf(i)];
        if (ranSinceChange(i)) line.text.assign(program_.list(line.index));
        return line;
    }
    // Where the i-th line held is in the program now; -1 once it was deleted.
    int lineNow(std::size_t i) const { return ranSinceChange(i) ? slots_[slotOf(i)].index : linesNow_[slotOf(i)]; }
    // Moves with every line recorded and every change of what the ring holds, so a view
    // knows when to look again.
    std::uint64_t revision() const { return revision_; }

private:
    std::size_t slotOf(std::size_t i) const {
        const std::size_t index = next_ + i;
        return index < slots_.size() ? index : index - slots_.size();
    }
    // The line ran after the program last changed: its text and place are the program's.
    bool ranSinceChange(std::size_t i) const { return i + std::min(sinceChange_, slots_.size()) >= slots_.size(); }
    // The program is about to change: the lines run since the last change keep their texts
    // and start following their lines.
    void keepTexts();

    ListBox& program_;
    std::size_t capacity_;
    mutable std::vector<TracedLine> slots_;  // grows to the capacity, then is overwritten in turn
    std::vector<int> linesNow_;              // by slot, for the lines run before the last change
    std::size_t next_ = 0;                   // the oldest slot once full, which the next line takes
    bool full_ = false;                      // the slots have reached the capacity
    std::size_t sinceChange_ = 0;            // lines recorded since the program last changed
    std::uint64_t revision_ = 0;
    Signal<const ListChange&>::Connection textsWatch_, linesWatch_;
};

}  // namespace hc11
