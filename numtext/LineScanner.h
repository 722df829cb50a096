// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Character classes and the scanners that split an assembly source line. Positions are
// 1-based; -1 marks a text that is used up.

#include <string>
#include <string_view>

namespace hc11 {

inline constexpr int kClassEmpty = -99;
inline constexpr int kClassWhite = -1;
inline constexpr int kClassOther = 0;
inline constexpr int kClassDigit = 1;
inline constexpr int kClassUpper = 2;
inline constexpr int kClassLower = 3;
inline constexpr int kClassUnderscore = 4;
inline constexpr int kClassImmediate = -5;  // "#"
inline constexpr int kClassComment = -6;    // "*"

// Class of the text's first character (-99 for empty text).
int CharClass(std::string_view text);
// The character at a 1-based position, or empty text outside the text.
std::string CharAt(std::string_view text, int position);
// The name starting at `position`; afterwards `position` points at the next non-blank
// character, or is -1 when the text is used up.
std::string GetToken(std::string_view text, int& position);
// The run of non-blank characters from `start`, trimmed; `start` is not changed.
std::string GetWord(std::string_view text, int start);
// a And ((b And c) Or (d And e)).
bool AndOrAnd(bool a, bool b, bool c, bool d, bool e);

}  // namespace hc11
