// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The old byte of every store the machine makes while a journal is attached, in order, so
// that a history can undo them; stores to the watched addresses (the ports) are told first.
// The changes lie in a ring that doubles when full, counted by sequence numbers: keeping
// one is a store and an increment.

#include <cstdint>
#include <functional>
#include <vector>

namespace hc11 {

struct RamChange {
    std::uint16_t address;
    std::uint8_t before;
};

class RamJournal {
public:
    int firstWatched = 0;
    int lastWatched = -1;
    std::function<void()> onWatchedStore;

    // Before a store of `after` where `before` is; a store that changes nothing is kept only
    // where it is watched, since a port reacts to it anyway.
    [[gnu::always_inline]] void note(int address, std::uint8_t before, std::uint8_t after) {
        if (address >= firstWatched && address <= lastWatched) [[unlikely]]
            watchedStore();
        else if (before == after)
            return;
        if (end_ - begin_ == ring_.size()) [[unlikely]]
            grow();
        ring_[end_ & mask_] = RamChange{static_cast<std::uint16_t>(address), before};
        ++end_;
    }

    // Stores noted in a row where none is watched, by a runner that holds the ring's free
    // room and its end itself and gives the end back: a store then costs what an array's does.
    struct Span {
        RamChange* ring;
        std::uint64_t mask;
        std::uint64_t end;
        std::uint64_t room;
    };
    Span span() { return Span{ring_.data(), mask_, end_, ring_.size() - size()}; }
    void endSpan(const Span& span) { end_ = span.end; }

    // Sequence numbers: the oldest change kept, and one past the newest.
    std::uint64_t begin() const { return begin_; }
    std::uint64_t end() const { return end_; }
    std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
    // The change of sequence number `sequence`, one of those kept.
    RamChange at(std::uint64_t sequence) const { return ring_[sequence & mask_]; }
    // The newest change, taken off.
    RamChange takeNewest() { return ring_[--end_ & mask_]; }
    // Lets the oldest `count` go.
    void dropOldest(std::uint64_t count) { begin_ += count; }
    void clear() { begin_ = end_; }

private:
    [[gnu::noinline]] void watchedStore() {
        if (onWatchedStore) onWatchedStore();
    }
    [[gnu::noinline]] void grow() {
        std::vector<RamChange> bigger(ring_.empty() ? 1024 : ring_.size() * 2);
        for (std::uint64_t i = begin_; i != end_; ++i) bigger[i & (bigger.size() - 1)] = ring_[i & mask_];
        ring_ = std::move(bigger);
        mask_ = ring_.size() - 1;
    }

    std::vector<RamChange> ring_;
    std::uint64_t mask_ = 0;
    std::uint64_t begin_ = 0;
    std::uint64_t end_ = 0;
};

}  // namespace hc11
