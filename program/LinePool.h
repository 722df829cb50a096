// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the decoded lines live: taken in blocks and handed back for reuse, so decoding a
// long program's lines the first time costs no allocation a line. A line handed back stays
// valid memory until the pool goes.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace hc11 {

template <typename Line>
class LinePool {
public:
    Line* take() {
        if (free_.empty()) grow();
        Line* line = free_.back();
        free_.pop_back();
        return line;
    }
    void give(Line* line) {
        if (line) free_.push_back(line);
    }

private:
    // The blocks double from a small first one: a short program builds few lines it never
    // uses, a long one still takes its lines a thousand at a time.
    static constexpr std::size_t kFirstBlock = 16;
    static constexpr std::size_t kLargestBlock = 1024;
    void grow() {
        blockSize_ = blocks_.empty() ? kFirstBlock : std::min(kLargestBlock, 2 * blockSize_);
        blocks_.push_back(std::make_unique<Line[]>(blockSize_));
        Line* block = blocks_.back().get();
        for (std::size_t i = blockSize_; i-- > 0;) free_.push_back(block + i);
    }
    std::vector<std::unique_ptr<Line[]>> blocks_;
    std::vector<Line*> free_;
    std::size_t blockSize_ = 0;  // the newest block's
};

}  // namespace hc11
