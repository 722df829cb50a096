// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's design: every control's rectangle (in twips), colours (0x00BBGGRR),
// font and design text, as one table, and the window's own; the decoration (a shape and
// the rules over the palette); the tab captions; and what assistive technology calls each
// control that has no caption of its own.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "controls/Control.h"
#include "controls/Decoration.h"

namespace hc11 {

class Form;

struct LayoutRow {
    std::string_view name;
    Geometry twips;
    std::int64_t back = kDefaultColour;
    std::int64_t fore = kDefaultColour;
    std::string_view fontName = {};
    std::string_view caption = {};  // captioned controls: the caption; text boxes: the design text
    double fontSize = 0;            // 0: the size Load gives, or the window's
};

// The design size at start-up that fonts are given (Load sets them).
inline constexpr double kDisplayFontSize = 12;

// The shape and the rules, named and of their kind; ApplyMainLayout draws them in.
std::vector<std::unique_ptr<Decoration>> MakeMainDecoration();

// Puts every control of the window that has a row where the table says.
void ApplyMainLayout(Form& form);

}  // namespace hc11
