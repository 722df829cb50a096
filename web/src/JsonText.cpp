// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/JsonText.h"

#include <cmath>
#include <cstdio>

namespace hc11::web {

// Builds JSON by appending to one string, with separate() placing the commas before each key or
// value. In {"a":1,"b":2}, the key "a" is first and gets none, its value follows a key and gets
// none, and "b" gets one. Callers must pair begins with ends and keys with values, since nothing
// here checks it.
void JsonText::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_) out_ += ',';
    first_ = false;
}

JsonText& JsonText::key(std::string_view name) {
    separate();
    quoted(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonText& JsonText::value(std::string_view text) {
    separate();
    quoted(text);
    return *this;
}

JsonText& JsonText::value(std::int64_t number) {
    separate();
    out_ += std::to_string(number);
    return *this;
}

JsonText& JsonText::value(double number) {
    separate();
    // JSON has no infinity or NaN, so these are written as 0.
    if (!std::isfinite(number)) {
        out_ += '0';
        return *this;
    }
    char buffer[32];
    // 17 significant digits bring a double back exactly when read.
    std::snprintf(buffer, sizeof buffer, "%.17g", number);
    out_ += buffer;
    return *this;
}

JsonText& JsonText::value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
    return *this;
}

void JsonText::quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            out_ += '\\';
            out_ += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            out_ += "\\u00";
            out_ += kHex[byte >> 4];
            out_ += kHex[byte & 0xf];
        } else {
            out_ += c;
        }
    }
    out_ += '"';
}

}  // namespace hc11::web
