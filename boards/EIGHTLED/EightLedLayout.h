// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight-LED board as drawn up: rectangles in twips (left, top, width, height), colours
// as 0x00BBGGRR, fonts and captions. The lamps sit in the frame, placed relative to it.

#include <array>
#include <cstdint>
#include <string_view>

#include "controls/Control.h"
#include "controls/StandardColours.h"

namespace hc11::leds {

inline constexpr std::string_view kCaption = "Ide_leds";
inline constexpr Geometry kWindow{90, 5175, 5940, 1935};

inline constexpr std::int64_t kWindowColour = colour::kGreen;

inline constexpr Geometry kFrame{0, 0, 4815, 1695};
inline constexpr std::int64_t kFrameColour = colour::kGreen;
// Lamp 0 is the left-most and shows bit 7.
inline constexpr std::array<int, 8> kLampLeft{0, 600, 1200, 1800, 2400, 3000, 3600, 4200};
inline constexpr std::array<int, 8> kLampWidth{615, 600, 600, 600, 600, 600, 600, 600};
inline constexpr int kLampTop = 120;
inline constexpr int kLampHeight = 1575;
inline constexpr std::int64_t kLampUnlit = colour::kWhite;  // until the first value arrives
inline constexpr std::int64_t kLampOn = colour::kDarkRed;     // RGB(128, 0, 0)
inline constexpr std::int64_t kLampOff = colour::kLightGrey;  // RGB(192, 192, 192)

inline constexpr Geometry kInput{4920, 120, 840, 1200};
inline constexpr std::string_view kInputFontName = "MS Sans Serif";
inline constexpr double kInputFontSize = 12;
inline constexpr std::int64_t kInputColour = colour::kYellow;
inline constexpr std::int64_t kInputTextColour = colour::kDarkRed;
inline constexpr Geometry kHideButton{4920, 1440, 855, 495};
inline constexpr std::string_view kHideCaption = "Hide";
inline constexpr std::int64_t kHideColour = colour::kRed;

}  // namespace hc11::leds
