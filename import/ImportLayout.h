// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How translated lines are laid out for the assembly file reader, which reads only the
// first 30 characters of a line: label in column 1, mnemonic at column 8, operand at
// column 15.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hc11 {

inline constexpr std::size_t kReaderColumns = 30;
// A comment line is kept as it stands, and saved as assembly source its first 29 characters
// are written: comments stay within those, so a save and a reading give them back whole.
inline constexpr std::size_t kCommentColumns = 29;

// One statement line; the columns close up where the standard ones would pass column 30.
std::string LaidLine(std::string_view label, std::string_view mnemonic, std::string_view operand = {});

// "$" and exactly `digits` lower-case hexadecimal digits of the value's low bits.
std::string HexNumber(std::int64_t value, int digits);
// The value of an EQU line as the simulator writes it: 2 digits below 256, else 4.
std::string EquateValueText(std::int64_t value);

// Comment lines of at most 29 characters, each `lead` followed by a piece of `text`. Text
// that fits stays as it is; longer text is broken between words, and a word too long for
// a line is broken too, except a word of punctuation only (a rule of stars), which is cut.
// Control characters become blanks.
std::vector<std::string> CommentLines(std::string_view lead, std::string_view text);

}  // namespace hc11
