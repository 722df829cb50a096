// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/MarkupText.h"

namespace hc11::batch {

namespace {

// Goes through the text once, taking an ASCII byte alone and a UTF-8 sequence whole, so that the
// result is valid UTF-8 whatever bytes came in. A higher byte is first measured as the start of a
// sequence: a well-formed one is copied unchanged, and otherwise the replacement stands for that
// one byte.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the UTF-8 sequence at `at`, 0 when it is not one (overlong forms, surrogates
// and values past U+10FFFF included).
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned least = 0, value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, least = 0x80, value = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, least = 0x800, value = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, least = 0x10000, value = lead & 0x07;
    else return 0;
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 80 gives 0, below the least of 0x800, ED
    // A0 80 gives the surrogate 0xD800, and F4 90 80 80 gives 0x110000. E2 82 AC gives 0x20AC and
    // passes.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return length;
}

void appendControlPicture(std::string& out, unsigned char c) {
    // U+2400 + c for 0-31, U+2421 for DEL
    const unsigned picture = c == 0x7F ? 0x2421 : 0x2400 + c;
    out.push_back(static_cast<char>(0xE0 | (picture >> 12)));
    out.push_back(static_cast<char>(0x80 | ((picture >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (picture & 0x3F)));
}

}  // namespace

std::string MarkupText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = sequenceLength(text, i);
            if (length == 0) {
                out += kReplacement;
                // Only the one byte is skipped, so the next is looked at afresh: C3 41 becomes
                // U+FFFD and then "A".
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            // An XML reader turns a raw line break or tab in an attribute into a space; as a
            // reference it survives.
            case '\n': out += "&#10;"; break;
            case '\t': out += "&#9;"; break;
            default:
                if (c < 0x20 || c == 0x7F) appendControlPicture(out, c);
                else out.push_back(static_cast<char>(c));
        }
        ++i;
    }
    return out;
}

}  // namespace hc11::batch
