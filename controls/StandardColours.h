// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sixteen standard colours, as 0x00BBGGRR values for the controls' colour properties.

#include <cstdint>

namespace hc11::colour {

inline constexpr std::int64_t kBlack = 0x00000000;
inline constexpr std::int64_t kDarkBlue = 0x00800000;
inline constexpr std::int64_t kGreen = 0x00008000;
inline constexpr std::int64_t kTeal = 0x00808000;
inline constexpr std::int64_t kDarkRed = 0x00000080;
inline constexpr std::int64_t kPurple = 0x00800080;
inline constexpr std::int64_t kOlive = 0x00008080;
inline constexpr std::int64_t kLightGrey = 0x00C0C0C0;
inline constexpr std::int64_t kGrey = 0x00808080;
inline constexpr std::int64_t kBlue = 0x00FF0000;
inline constexpr std::int64_t kLime = 0x0000FF00;
inline constexpr std::int64_t kCyan = 0x00FFFF00;
inline constexpr std::int64_t kRed = 0x000000FF;
inline constexpr std::int64_t kMagenta = 0x00FF00FF;
inline constexpr std::int64_t kYellow = 0x0000FFFF;
inline constexpr std::int64_t kWhite = 0x00FFFFFF;

}  // namespace hc11::colour
