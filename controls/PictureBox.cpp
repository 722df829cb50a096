// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/PictureBox.h"

namespace hc11 {

void PictureBox::print(std::string_view text) {
    lines_.emplace_back();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF (or LF CR) is one line end.
            if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) ++i;
            lines_.emplace_back();
        } else {
            lines_.back().push_back(c);
        }
    }
    changed.notify(Property::Text);
}

}  // namespace hc11
