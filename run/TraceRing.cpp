// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/TraceRing.h"

#include <algorithm>

namespace hc11 {

TraceRing::TraceRing(ListBox& program, std::size_t capacity)
    : program_(program), capacity_(std::max<std::size_t>(capacity, 1)) {
    programWatch_ = program_.itemsChanging.connect([this](const ListChange&) { keepTexts(); });
}

TraceRing::~TraceRing() { program_.itemsChanging.disconnect(programWatch_); }

void TraceRing::keepText(Slot& slot) const {
    slot.line.text.assign(program_.list(slot.line.index));
    slot.textKept = true;
}

void TraceRing::keepTexts() {
    const std::size_t newest = std::min(untaken_, slots_.size());
    for (std::size_t i = slots_.size() - newest; i < slots_.size(); ++i) at(i);
    untaken_ = 0;
}

void TraceRing::setCapacity(std::size_t lines) {
    lines = std::max<std::size_t>(lines, 1);
    const std::size_t kept = std::min(lines, slots_.size());
    std::vector<Slot> slots;
    slots.reserve(kept);
    for (std::size_t i = slots_.size() - kept; i < slots_.size(); ++i) {
        const std::size_t slot = (next_ + i) % slots_.size();
        slots.push_back(std::move(slots_[slot]));
    }
    slots_ = std::move(slots);
    next_ = 0;
    untaken_ = std::min(untaken_, kept);
    capacity_ = lines;
    full_ = slots_.size() == capacity_;
    ++revision_;  // what a view shows changed
}

void TraceRing::clear() {
    slots_.clear();
    next_ = 0;
    full_ = false;
    untaken_ = 0;
    ++revision_;
}

}  // namespace hc11
