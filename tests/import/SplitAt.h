// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text cut into the pieces between the occurrences of `end` (a line end, say); nothing
// after a last `end`.

#include <string>
#include <vector>

namespace hc11 {

inline std::vector<std::string> SplitAt(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t stop = text.find(end, at);
        if (stop == std::string::npos) stop = text.size();
        lines.push_back(text.substr(at, stop - at));
        at = stop + end.size();
    }
    return lines;
}

}  // namespace hc11
