// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last lines a run processed, for the trace window: a ring of traced lines that the
// run appends to once a line and a view reads at its own pace. Beyond its capacity the
// oldest line goes, so the memory is bounded whatever the run's length; a slot keeps its
// text's room, so a full ring records a line without allocating.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "machine/MachineState.h"
#include "run/TracedLine.h"

namespace hc11 {

class TraceRing {
public:
    explicit TraceRing(std::size_t capacity);

    void record(int line, const std::string& text, const MachineState& state, int selected) {
        if (slots_.size() < capacity_) [[unlikely]] {
            slots_.emplace_back();
            slots_.back().take(line, text, state, selected);
        } else {
            slots_[next_].take(line, text, state, selected);
            if (++next_ == slots_.size()) [[unlikely]]
                next_ = 0;
        }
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
        const std::size_t slot = next_ + i;
        return slots_[slot < slots_.size() ? slot : slot - slots_.size()];
    }
    // Moves with every line recorded and every change of what the ring holds, so a view
    // knows when to look again.
    std::uint64_t revision() const { return revision_; }

private:
    std::size_t capacity_;
    std::vector<TracedLine> slots_;  // grows to the capacity, then is overwritten in turn
    std::size_t next_ = 0;           // the oldest slot once full, which the next line takes
    std::uint64_t revision_ = 0;
};

}  // namespace hc11
