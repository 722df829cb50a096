// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbered items by their names, compared as NameKey compares them, holding no name: an
// open-addressed table of item numbers, 4 bytes a slot and at most half of them taken, that
// reads each item's name through the caller's `nameOf(item)`. Millions of source names then
// cost some 8 bytes each rather than a node of a map each.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "import/ImportNames.h"

namespace hc11 {

class NameIndex {
public:
    // Room for `items` in all without growing.
    template <typename NameOf>
    void reserve(std::size_t items, const NameOf& nameOf) {
        if (2 * items > slots_.size()) regrow(items, nameOf);
    }

    // The item named `name`, or -1.
    template <typename NameOf>
    int find(std::string_view name, const NameOf& nameOf) const {
        if (slots_.empty()) return -1;
        for (std::size_t at = home(name);; at = next(at)) {
            const std::int32_t item = slots_[at];
            if (item < 0) return -1;
            if (NameKeyEqual()(nameOf(item), name)) return item;
        }
    }

    // Adds `item`, whose name no item added before has.
    template <typename NameOf>
    void add(int item, const NameOf& nameOf) {
        if (2 * (count_ + 1) > slots_.size()) regrow(2 * (count_ + 1), nameOf);
        place(item, nameOf(item));
    }

private:
    template <typename NameOf>
    void regrow(std::size_t items, const NameOf& nameOf) {
        const std::vector<std::int32_t> old = std::exchange(slots_, {});
        const std::size_t size = std::bit_ceil(std::max<std::size_t>(2 * items, 16));
        slots_.assign(size, -1);
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(size));
        count_ = 0;
        for (const std::int32_t item : old)
            if (item >= 0) place(item, nameOf(item));
    }
    std::size_t home(std::string_view name) const {
        // The multiply spreads the hash's bits over its top ones, which pick the slot.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(NameKeyHash()(name)) * 0x9E3779B97F4A7C15ULL) >>
                                        shift_);
    }
    std::size_t next(std::size_t at) const { return (at + 1) & (slots_.size() - 1); }
    void place(int item, std::string_view name) {
        std::size_t at = home(name);
        while (slots_[at] >= 0) at = next(at);
        slots_[at] = item;
        ++count_;
    }

    std::vector<std::int32_t> slots_;  // item numbers, -1 for a free slot; a power of two of them
    std::size_t count_ = 0;
    unsigned shift_ = 64;
};

}  // namespace hc11
