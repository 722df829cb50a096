/*
 * Writes values as text closed by "!", reads such text back through NumberText, and deals a value
 * out bit by bit to a function the caller supplies.
 */
#include "numtext/PortText.h"

#include "numtext/NumberText.h"
#include "platform/Platform.h"

namespace hc11 {

namespace {
constexpr int kPortBits = 8;
constexpr std::string_view kBadBitMessage = " Input to latches incorrect";
}  // namespace

std::string PortText(std::int32_t value) { return SignedDecimal(value) + "!"; }

std::optional<std::int32_t> PortTextValue(std::string_view text, Platform& platform) {
    if (text.empty() || text.back() != '!') return std::nullopt;
    text.remove_suffix(1);
    // Text that is only "!" gives 0, not an empty result, and so does an overflow once its message
    // has been shown.
    return HexBinBCDStr2Num(text, platform);
}

std::string PortByteText(std::int32_t value) { return "$" + Num2HexStr(value & 0xFF, 8); }

void TakePortBits(std::int32_t value, Platform& platform, const std::function<void(int bit, int level)>& take) {
    for (int bit = 0; bit < kPortBits; ++bit) {
        const int level = value % 2;  // keeps the sign, as the remainder of a negative value does
        if (level != 0 && level != 1) {
            platform.showMessage(messageBox(std::to_string(level) + std::string(kBadBitMessage), MsgButtons::OK,
                                            MsgIcon::Exclamation, "Error"));
            return;
        }
        take(bit, level);
        // Division drops the bit just taken: 5 yields 1, 0, 1 and then zeros. For -2, bit 0 is
        // taken as 0 and the walk stops at bit 1.
        value /= 2;
    }
}

}  // namespace hc11
