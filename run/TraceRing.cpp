// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/TraceRing.h"

namespace hc11 {

// A capacity of 0 is raised to 1: record tests for an exact match after appending, so it would
// never find the ring full.
TraceRing::TraceRing(ListBox& program, std::size_t capacity)
    : program_(program), capacity_(std::max<std::size_t>(capacity, 1)) {
    // Texts must be taken before the change, while the recorded indexes still fit the list; places
    // are adjusted after it.
    textsWatch_ = program_.itemsChanging.connect([this](const ListChange&) { keepTexts(); });
    linesWatch_ = program_.itemsChanged.connect(
        [this](const ListChange& change) { FollowItems(linesNow_, change, program_.listCount()); });
}

TraceRing::~TraceRing() {
    program_.itemsChanging.disconnect(textsWatch_);
    program_.itemsChanged.disconnect(linesWatch_);
}

void TraceRing::keepTexts() {
    linesNow_.resize(slots_.size());
    // Only the newest sinceChange_ lines lack a text of their own: with 5 held and 2 recent, i
    // runs over 3 and 4. The count can exceed the lines held, hence the min.
    for (std::size_t i = slots_.size() - std::min(sinceChange_, slots_.size()); i < slots_.size(); ++i) {
        TracedLine& line = slots_[slotOf(i)];
        line.text.assign(program_.list(line.index));
        linesNow_[slotOf(i)] = line.index;
    }
    sinceChange_ = 0;
}

void TraceRing::setCapacity(std::size_t lines) {
    lines = std::max<std::size_t>(lines, 1);
    const std::size_t kept = std::min(lines, slots_.size());
    // record does not grow linesNow_, so it may be shorter than the slots read below.
    linesNow_.resize(slots_.size());
    std::vector<TracedLine> slots;
    std::vector<int> linesNow;
    slots.reserve(kept);
    linesNow.reserve(kept);
    for (std::size_t i = slots_.size() - kept; i < slots_.size(); ++i) {
        slots.push_back(std::move(slots_[slotOf(i)]));
        linesNow.push_back(linesNow_[slotOf(i)]);
    }
    slots_ = std::move(slots);
    linesNow_ = std::move(linesNow);
    // The lines now lie oldest first from slot 0, which record relies on when it appends to a ring
    // with room left.
    next_ = 0;
    sinceChange_ = std::min(sinceChange_, kept);
    capacity_ = lines;
    full_ = slots_.size() == capacity_;
    ++revision_;  // what a view shows changed
}

void TraceRing::clear() {
    slots_.clear();
    linesNow_.clear();
    next_ = 0;
    full_ = false;
    sinceChange_ = 0;
    ++revision_;
}

}  // namespace hc11
