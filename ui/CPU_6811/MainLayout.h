#pragma once
// The main window's design: every control's rectangle (in twips), colours (0x00BBGGRR),
// font and design text, as one table, and the window's own.

#include <cstdint>
#include <string_view>

#include "controls/Control.h"

namespace hc11 {

class Form;

struct LayoutRow {
    std::string_view name;
    Geometry twips;
    std::int64_t back = kDefaultColour;
    std::int64_t fore = kDefaultColour;
    std::string_view fontName = {};
    std::string_view caption = {};  // captioned controls: the caption; text boxes: the design text
};

// The design size at start-up that fonts are given (Load sets them).
inline constexpr double kDisplayFontSize = 12;

// Puts every control of the window that has a row where the table says.
void ApplyMainLayout(Form& form);

}  // namespace hc11
