// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/RamPlace.h"

#include <cctype>

#include "batch/RegisterInit.h"
#include "machine/Codes.h"
#include "numtext/NumberText.h"

namespace hc11::batch {

namespace {

// A table row's name holds at most six characters.
constexpr std::size_t kLongestName = 6;

// The first character alone decides how a place is read, so "40+2" is taken as a number and
// refused, not as a name with an offset.
bool startsNumber(std::string_view text) {
    return !text.empty() && (text[0] == '$' || text[0] == '&' || std::isdigit(static_cast<unsigned char>(text[0])));
}

}  // namespace

std::optional<RamPlace> ParseRamPlace(std::string_view text, std::string& why) {
    const std::string shown = "'" + std::string(text) + "'";
    if (startsNumber(text)) {
        const std::optional<std::int32_t> address = RegisterValueText(text);
        if (!address) {
            why = shown + " is not an address (\"$\" hexadecimal or decimal) nor an equate's name";
            return std::nullopt;
        }
        return RamPlace{"", *address};
    }
    // The first sign ends the name. "TOP-$10" gives the name TOP and the offset -16; without a
    // sign the position is npos and substr takes the whole text. "+4" leaves an empty name and is
    // refused.
    const std::size_t sign = text.find_first_of("+-");
    const std::string_view name = text.substr(0, sign);
    if (name.empty() || name.size() > kLongestName ||
        name.find_first_of(" \t") != std::string_view::npos) {
        why = shown + " is not an address nor an equate's name (1 to 6 characters, no blank) with an offset";
        return std::nullopt;
    }
    RamPlace place{std::string(name), 0};
    if (sign != std::string_view::npos) {
        // The sign is cut off first because RegisterValueText takes digits and a hexadecimal
        // prefix only. A sign with nothing after it, as in "SUM+", therefore fails here.
        const std::optional<std::int32_t> offset = RegisterValueText(text.substr(sign + 1));
        if (!offset) {
            why = shown + ": the offset after " + std::string(1, text[sign]) +
                  " is not a number (\"$\" hexadecimal or decimal)";
            return std::nullopt;
        }
        place.offset = text[sign] == '-' ? -*offset : *offset;
    }
    return place;
}

// The last byte counts too: a byte at $1ff is inside, but a word there would need $200 and is not.
bool InsideRam(std::int64_t address, int width) { return address >= 0 && address + width - 1 <= kLastAddress; }

std::string AddressText(std::int64_t address) {
    // A negative address or one above 0xFFFF, which an offset can produce, is shown in decimal.
    if (address < 0 || address > 0xFFFF) return std::to_string(address);
    std::string text = "$";
    AppendHex(text, static_cast<std::uint32_t>(address), 3);
    return text;
}

// Gives the address as an int, or the reason as a string. The sum is made in 64 bits, so adding a
// 32-bit offset to a 32-bit equate cannot overflow before the range check.
std::variant<int, std::string> ResolveRamPlace(const RamPlace& place, int width, const SubmissionSymbols& symbols) {
    std::int64_t address = place.offset;
    if (!place.name.empty()) {
        const auto equate = symbols.equates.find(place.name);
        if (equate == symbols.equates.end()) {
            // The labels are looked at only to give a clearer reason; a label never resolves to an
            // address.
            if (symbols.labels.contains(place.name)) {
                return place.name + " is an address label (it marks an instruction line), not an equate";
            }
            return "no table of the submission gives the name " + place.name;
        }
        address += equate->second;
    }
    // The check comes after the offset is added, so an equate outside the RAM is accepted when its
    // offset brings it back in. An equate of $1fe with +4 gives $202 and is refused.
    if (!InsideRam(address, width)) {
        std::string why = (place.name.empty() ? std::string("the address") : place.name + (place.offset ? " with its offset" : "")) +
                          " is " + AddressText(address);
        return why + (width == 2 ? ", and a word there is" : ",") + " outside the RAM ($000 to $1ff)";
    }
    return static_cast<int>(address);
}

}  // namespace hc11::batch
