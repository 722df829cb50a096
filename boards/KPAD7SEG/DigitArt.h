// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seven-segment pictures as the board's digits print them: seven lines of seven
// characters, lines separated by carriage returns, segments drawn with the segment mark.

#include <string>

namespace hc11 {

// The segment mark: character 128 of the board's fixed-pitch font (a solid block).
inline constexpr char kSegmentMark = static_cast<char>(0x80);

// The picture of the segments that are on in v, taken modulo 256: bit 0 A (top), 1 B (top
// right), 2 C (bottom right), 3 D (bottom), 4 E (bottom left), 5 F (top left), 6 G
// (middle); bit 7 is ignored.
std::string DigitArt(int v);

// The picture of a decimal digit 0 to 9 (the six has no top bar, the nine no bottom bar);
// empty text for anything else.
std::string DecimalDigitArt(int digit);

}  // namespace hc11
