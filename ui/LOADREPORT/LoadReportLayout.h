// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load report window as drawn up: rectangles in twips (left, top, width, height),
// fonts and texts. The list and the Close button follow the window's size.

#include <string_view>

#include "controls/Control.h"

namespace hc11::load_report {

inline constexpr std::string_view kCaption = "Load Report";
// Below the main window (designed at 90, 660, 9660 x 6450), so neither hides the other.
inline constexpr Geometry kWindow{90, 7560, 11400, 5400};

inline constexpr Geometry kHeading{120, 90, 11000, 480};
inline constexpr Geometry kList{120, 600, 11040, 3840};
inline constexpr std::string_view kListFontName = "Courier New";
inline constexpr double kListFontSize = 9;
inline constexpr Geometry kClose{9840, 4560, 1320, 420};
inline constexpr std::string_view kCloseCaption = "&Close";
inline constexpr int kMarginTwips = 120;

// Row columns: the line number right-aligned, then the source text, then what happened.
inline constexpr std::size_t kNumberWidth = 5;
inline constexpr std::size_t kTextWidth = 32;
inline constexpr std::size_t kTabStop = 8;
// A longer source text is shown to here, then "...".
inline constexpr std::size_t kShownTextLimit = 100;

}  // namespace hc11::load_report
