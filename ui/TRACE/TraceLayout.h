// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trace window as drawn up: rectangles in twips (left, top, width, height), fonts,
// texts and the columns of its rows. The rows and the buttons follow the window's size.

#include <array>
#include <cstddef>
#include <string_view>

#include "controls/Control.h"

namespace hc11::trace_view {

inline constexpr std::string_view kCaption = "Trace";
// Right of the main window (designed at 90, 660, 9660 x 6450), so neither hides the other.
inline constexpr Geometry kWindow{9840, 660, 8760, 6450};

inline constexpr Geometry kHeading{120, 90, 8460, 480};
inline constexpr Geometry kKeepLabel{120, 660, 1440, 300};
inline constexpr Geometry kKeepBox{1560, 630, 1080, 345};
inline constexpr Geometry kKeepButton{2760, 615, 960, 375};
inline constexpr Geometry kRows{120, 1140, 8520, 4440};
inline constexpr Geometry kSave{4800, 5760, 2520, 420};
inline constexpr Geometry kClose{7440, 5760, 1200, 420};
inline constexpr int kMarginTwips = 120;

inline constexpr std::string_view kHeadingText =
    "The last lines run while this window is open, newest at the bottom, with the registers and flags after "
    "each. Double-click a row to select its line.";
inline constexpr std::string_view kKeepLabelCaption = "&Lines kept:";
inline constexpr std::string_view kKeepCaption = "&Keep";
inline constexpr std::string_view kSaveCaption = "Save as &JSON Lines...";
inline constexpr std::string_view kCloseCaption = "&Close";
inline constexpr std::string_view kRowsFontName = "Courier New";
inline constexpr double kRowsFontSize = 9;

// What a row shows, one column each, in this order.
enum class TraceColumn { Line, Instruction, A, B, X, Y, SP, PC, Flags };
struct ColumnRow {
    TraceColumn column;
    std::string_view heading;
    int widthTwips;
};
inline constexpr std::array<ColumnRow, 9> kColumns{{
    {TraceColumn::Line, "Line", 600},
    {TraceColumn::Instruction, "Instruction", 2940},
    {TraceColumn::A, "A", 420},
    {TraceColumn::B, "B", 420},
    {TraceColumn::X, "X", 660},
    {TraceColumn::Y, "Y", 660},
    {TraceColumn::SP, "SP", 660},
    {TraceColumn::PC, "PC", 660},
    {TraceColumn::Flags, "Flags", 1140},
}};

// The file dialog of the export.
inline constexpr std::string_view kJsonLinesFilter = "JSON Lines (*.jsonl)|*.jsonl|All Files (*.*)|*.*";

}  // namespace hc11::trace_view
