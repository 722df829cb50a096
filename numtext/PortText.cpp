// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/PortText.h"

#include "numtext/NumberText.h"

namespace hc11 {

namespace {
constexpr int kPortBits = 8;
constexpr std::string_view kBadBitMessage = " Input to latches incorrect";
}  // namespace

std::string PortText(std::int32_t value) { return SignedDecimal(value) + "!"; }

// The result is a view into the caller's text and must not outlive it. A lone "!" gives an empty
// view, not a missing value.
std::optional<std::string_view> PortTextNumber(std::string_view text) {
    if (text.empty() || text.back() != '!') return std::nullopt;
    text.remove_suffix(1);
    return text;
}

std::string PortByteText(std::int32_t value) { return "$" + Num2HexStr(value & 0xFF, 8); }

// For -2, bit 0 takes level 0, the value becomes -1, and the walk stops at bit 1 returning -1.
// Bits above the eighth are ignored: 256, and -256 too, takes eight zeros and gives no value.
std::optional<int> TakePortBits(std::int32_t value, const std::function<void(int bit, int level)>& take) {
    for (int bit = 0; bit < kPortBits; ++bit) {
        const int level = value % 2;  // keeps the sign, as the remainder of a negative value does
        if (level != 0 && level != 1) return level;
        take(bit, level);
        value /= 2;
    }
    return std::nullopt;
}

MessageBoxRequest PortBitError(int level) {
    return messageBox(std::to_string(level) + std::string(kBadBitMessage), MsgButtons::OK, MsgIcon::Exclamation,
                      "Error");
}

}  // namespace hc11
