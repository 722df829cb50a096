// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sequence with a gap where it was last edited: inserting or erasing next to the last
// edit costs little, so a pass that edits a long list from one end to the other (the symbol
// maintenance deleting lines as it goes) stays linear in the list's length. Element access
// skips the gap.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace hc11 {

template <typename T>
class GapVector {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size() == 0; }

    T& operator[](std::size_t index) { return data_[index < gapBegin_ ? index : index + gapSize()]; }
    const T& operator[](std::size_t index) const { return data_[index < gapBegin_ ? index : index + gapSize()]; }

    // Before element `index`; at the end for index == size().
    void insert(std::size_t index, T value) {
        moveGapTo(index);
        if (gapBegin_ == gapEnd_) grow();
        data_[gapBegin_++] = std::move(value);
        ++size_;
    }
    void erase(std::size_t index) {
        moveGapTo(index);
        data_[gapEnd_++] = T{};
        --size_;
    }
    void clear() {
        data_.clear();
        gapBegin_ = gapEnd_ = size_ = 0;
    }

    // The elements in order, in one vector (the gap dropped).
    const std::vector<T>& compact() {
        moveGapTo(size());
        data_.resize(gapBegin_);
        gapEnd_ = gapBegin_;
        return data_;
    }

private:
    std::size_t gapSize() const { return gapEnd_ - gapBegin_; }

    void moveGapTo(std::size_t index) {
        if (gapBegin_ == gapEnd_) {
            // No gap to move: nothing moves, and nothing may be moved onto itself.
            gapBegin_ = gapEnd_ = index;
        } else if (index < gapBegin_) {
            const std::size_t count = gapBegin_ - index;
            std::move_backward(data_.begin() + static_cast<std::ptrdiff_t>(index),
                               data_.begin() + static_cast<std::ptrdiff_t>(gapBegin_),
                               data_.begin() + static_cast<std::ptrdiff_t>(gapEnd_));
            gapBegin_ -= count;
            gapEnd_ -= count;
        } else if (index > gapBegin_) {
            const std::size_t count = index - gapBegin_;
            std::move(data_.begin() + static_cast<std::ptrdiff_t>(gapEnd_),
                      data_.begin() + static_cast<std::ptrdiff_t>(gapEnd_ + count),
                      data_.begin() + static_cast<std::ptrdiff_t>(gapBegin_));
            gapBegin_ += count;
            gapEnd_ += count;
        }
    }

    // Doubles the room, so a run of insertions costs as little as appending to a vector.
    void grow() {
        const std::size_t room = std::max<std::size_t>(16, size());
        std::vector<T> grown(data_.size() + room);
        const auto at = data_.begin() + static_cast<std::ptrdiff_t>(gapBegin_);
        std::move(data_.begin(), at, grown.begin());
        std::move(at, data_.end(), grown.begin() + static_cast<std::ptrdiff_t>(gapBegin_ + room));
        data_ = std::move(grown);
        gapEnd_ = gapBegin_ + room;
    }

    std::vector<T> data_;
    std::size_t gapBegin_ = 0;  // the gap is data_[gapBegin_, gapEnd_)
    std::size_t gapEnd_ = 0;
    std::size_t size_ = 0;  // kept, as every bounds check asks for it
};

}  // namespace hc11
