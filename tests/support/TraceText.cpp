// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TraceText.h"

#include <cstdio>

namespace hc11::test {

// Quotes at most the first 40 bytes, writing those outside 0x20 to 0x7e in hex, so a newline reads
// \x0a; longer text is followed by its full length.
std::string Printable(std::string_view text) {
    std::string out = "'";
    for (std::size_t i = 0; i < text.size() && i < 40; ++i) {
        // Unsigned, or a negative char would print as eight hex digits.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    out += "'";
    if (text.size() > 40) out += "... (" + std::to_string(text.size()) + " chars)";
    return out;
}

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

}  // namespace hc11::test
