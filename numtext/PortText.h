// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Port text: how a byte travels from RAM to a board's input box, and how a board reads
// such a box. The byte goes as its signed decimal text followed by "!" (' 65!'); a board
// takes a box only once its text ends in "!", in any number text form ('$41!', '%101!').

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace hc11 {

// ' 65!' for 65, '-1!' for -1.
std::string PortText(std::int32_t value);

// The number text of a box's text that ends in "!": the text before it (read with
// NumberFormValue); no value for any other text.
std::optional<std::string_view> PortTextNumber(std::string_view text);

// "$" and two lower-case hexadecimal digits of the value's low eight bits: how a board
// shows what it took.
std::string PortByteText(std::int32_t value);

// A board takes a value bit by bit, lowest first: the remainder of the value by 2, then the
// value halved towards zero, eight times. A negative value leaves a remainder of -1, which
// no bit can take: the walk stops there, so the bits not reached keep what they had, and
// gives back that remainder for the caller to show PortBitError; no value when all eight
// bits were taken.
std::optional<int> TakePortBits(std::int32_t value, const std::function<void(int bit, int level)>& take);
// "-1 Input to latches incorrect" (exclamation, OK, "Error") for the remainder -1.
MessageBoxRequest PortBitError(int level);

}  // namespace hc11
