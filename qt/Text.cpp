// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/Text.h"

namespace hc11::qt {

QString normaliseLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        out += '\n';
        // "\r\n" and "\n\r" are one break; "\r\r" or "\n\n" are two.
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) ++i;
    }
    return toQString(out);
}

QString withoutAccessMarks(std::string_view caption) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 == caption.size()) break;
            ++i;  // the marked letter, or the second "&" of "&&"
        }
        out += caption[i];
    }
    return toQString(out);
}

}  // namespace hc11::qt
