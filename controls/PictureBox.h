// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture box model: a surface that can be cleared and printed into, line by line, in a
// fixed-pitch font.

#include <string>
#include <string_view>
#include <vector>

#include "controls/Control.h"

namespace hc11 {

class PictureBox : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::PictureBox; }
    const std::vector<std::string>& lines() const { return lines_; }
    void cls() { lines_.clear(); changed.notify(Property::Text); }
    // Prints text; carriage returns and line feeds start new lines.
    void print(std::string_view text);
    // Puts back lines kept from lines().
    void setLines(std::vector<std::string> lines) {
        if (lines == lines_) return;
        lines_ = std::move(lines);
        changed.notify(Property::Text);
    }

private:
    std::vector<std::string> lines_;
};

}  // namespace hc11
