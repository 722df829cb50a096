// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Upper case of single-byte text: only "a"-"z" change, every other byte stays.

#include <string>
#include <string_view>

namespace hc11 {

inline std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace hc11
