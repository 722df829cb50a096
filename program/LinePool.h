// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the decoded lines live: taken in blocks and handed back for reuse, so decoding a
// long program's lines the first time costs no allocation a line. A line handed back stays
// valid memory until the pool goes.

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
    static constexpr std::size_t kBlock = 1024;
    void grow() {
        blocks_.push_back(std::make_unique<Line[]>(kBlock));
        Line* block = blocks_.back().get();
        for (std::size_t i = kBlock; i-- > 0;) free_.push_back(block + i);
    }
    std::vector<std::unique_ptr<Line[]>> blocks_;
    std::vector<Line*> free_;
};

}  // namespace hc11
