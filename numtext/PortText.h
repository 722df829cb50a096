#pragma once
// Port text: how a byte travels from RAM to a board's input box, and how a board reads
// such a box. The byte goes as its signed decimal text followed by "!" (' 65!'); a board
// takes a box only once its text ends in "!", in any number text form ('$41!', '%101!').

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hc11 {

class Platform;

// ' 65!' for 65, '-1!' for -1.
std::string PortText(std::int32_t value);

// The value of a box's text that ends in "!" (HexBinBCDStr2Num of the rest, with that
// function's own message on overflow); no value for any other text.
std::optional<std::int32_t> PortTextValue(std::string_view text, Platform& platform);

// "$" and two lower-case hexadecimal digits of the value's low eight bits: how a board
// shows what it took.
std::string PortByteText(std::int32_t value);

// A board takes a value bit by bit, lowest first: the remainder of the value by 2, then the
// value halved towards zero, eight times. A negative value leaves a remainder of -1, which
// no bit can take: the walk reports it ("-1 Input to latches incorrect", exclamation, OK,
// "Error") and stops there, so the bits not reached keep what they had.
void TakePortBits(std::int32_t value, Platform& platform, const std::function<void(int bit, int level)>& take);

}  // namespace hc11
