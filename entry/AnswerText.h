// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a typed answer reads as a number: "$" or "&h" hexadecimal, otherwise decimal; the
// longest leading number counts and the rest is ignored; an empty answer (also Cancel)
// is 0.

#include <cstdint>
#include <string_view>

namespace hc11 {

// An answer too large for 32 bits reads as the largest value of its sign, so it fails
// every range check instead of wrapping into range.
std::int32_t ReadNumberAnswer(std::string_view answer);

// Typed in hexadecimal: starts with "$", "&h" or "&H".
bool IsHexAnswer(std::string_view answer);

}  // namespace hc11
