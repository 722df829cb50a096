// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/TraceRing.h"

#include <algorithm>

namespace hc11 {

TraceRing::TraceRing(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void TraceRing::setCapacity(std::size_t lines) {
    lines = std::max<std::size_t>(lines, 1);
    const std::size_t kept = std::min(lines, slots_.size());
    std::vector<TracedLine> slots;
    slots.reserve(kept);
    for (std::size_t i = slots_.size() - kept; i < slots_.size(); ++i) {
        const std::size_t slot = (next_ + i) % slots_.size();
        slots.push_back(std::move(slots_[slot]));
    }
    slots_ = std::move(slots);
    next_ = 0;
    capacity_ = lines;
    ++revision_;  // what a view shows changed
}

void TraceRing::clear() {
    slots_.clear();
    next_ = 0;
    ++revision_;
}

}  // namespace hc11
