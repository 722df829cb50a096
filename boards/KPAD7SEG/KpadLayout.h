// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keypad and seven-segment board as drawn up: rectangles in twips (left, top, width,
// height), colours as 0x00BBGGRR, fonts and captions. Controls that sit in a frame are
// placed relative to the frame's corner.

#include <array>
#include <cstdint>
#include <string_view>

#include "controls/Control.h"
#include "controls/StandardColours.h"

namespace hc11::kpad {

inline constexpr std::string_view kCaption = "Keyboard and 7 Seg Leds";
inline constexpr Geometry kWindow{90, 2775, 9060, 4455};
inline constexpr std::string_view kFontName = "Fixedsys";
inline constexpr double kFontSize = 9;

inline constexpr std::int64_t kWindowColour = colour::kTeal;

// --- the keypad frame and what it holds ---
inline constexpr Geometry kKeypadFrame{0, 0, 3975, 4560};
inline constexpr std::int64_t kKeypadColour = colour::kBlue;

struct MatrixPosition {
    int row;
    int column;
};
// Where each key sits in the matrix, by key number ("#" is key 10, "*" key 11).
inline constexpr std::array<MatrixPosition, 12> kKeyMatrix{{
    {3, 1}, {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 2},
}};
inline constexpr std::array<std::string_view, 12> kKeyCaptions{"0", "1", "2", "3", "4", "5",
                                                               "6", "7", "8", "9", "#", "*"};
inline constexpr std::array<int, 3> kKeyLeft{120, 1200, 2280};    // by column
inline constexpr std::array<int, 4> kKeyTop{0, 960, 1920, 2880};  // by row
inline constexpr int kKeyWidth = 840;
inline constexpr int kKeyHeight = 720;
// A key that is on looks pressed: this much smaller in width and height, same centre.
inline constexpr int kKeyPressShrink = 150;
inline constexpr std::int64_t kKeyOffColour = colour::kDarkBlue;
inline constexpr std::int64_t kKeyOnColour = colour::kYellow;

inline constexpr std::array<int, 3> kColumnInputLeft{360, 1440, 2520};
inline constexpr int kColumnInputTop = 3600;
inline constexpr int kRowOutputLeft = 3360;
inline constexpr std::array<int, 4> kRowOutputTop{120, 960, 1920, 3000};
inline constexpr int kBitBoxWidth = 600;
inline constexpr int kBitBoxHeight = 720;

// --- the digits frame and what it holds ---
inline constexpr Geometry kDigitsFrame{3960, 0, 4935, 3255};
inline constexpr std::int64_t kDigitsFrameColour = colour::kTeal;
inline constexpr std::array<int, 4> kDigitLeft{3600, 2400, 1200, 0};  // digit 0 is the units
inline constexpr int kDigitTop = 0;
inline constexpr int kDigitWidth = 1200;
inline constexpr int kDigitHeight = 2160;
inline constexpr std::int64_t kDigitColour = colour::kWhite;
inline constexpr std::int64_t kSegmentColour = colour::kDarkRed;
inline constexpr std::array<int, 4> kEnableLeft{4080, 2880, 1680, 480};
inline constexpr int kEnableTop = 2520;
inline constexpr int kEnableWidth = 840;
inline constexpr int kEnableHeight = 720;
inline constexpr Geometry kReminder{240, 2280, 4320, 240};
inline constexpr std::string_view kReminderCaption = " Remember: Need +ve edge to latch data";
inline constexpr std::int64_t kReminderColour = colour::kYellow;

// --- on the window ---
inline constexpr Geometry kTestButton{3960, 3840, 1680, 720};
inline constexpr std::string_view kTestCaption = "Test Display";
inline constexpr Geometry kHideButton{8280, 3840, 720, 720};
inline constexpr std::string_view kHideCaption = "Hide";
// Latch, DataIn, DataOut boxes and their captions, which stand above them.
inline constexpr std::array<int, 3> kInputLeft{5760, 6600, 7440};
inline constexpr int kInputTop = 3840;
inline constexpr int kInputWidth = 720;
inline constexpr int kInputHeight = 720;
inline constexpr std::array<std::string_view, 3> kInputCaptions{" Latch", " DataIn", " DataOut"};
inline constexpr std::array<int, 3> kInputCaptionWidth{720, 840, 960};
inline constexpr int kInputCaptionTop = 3480;
inline constexpr int kInputCaptionHeight = 360;

}  // namespace hc11::kpad
