// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths arrive as UTF-8 text from the file dialogs; the file system wants its own path type.

#include <filesystem>
#include <string_view>

namespace hc11 {

inline std::filesystem::path FilePath(std::string_view utf8) {
#ifdef _WIN32
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
#else
    return std::filesystem::path(utf8);  // bytes as they are: any name the system allows
#endif
}

}  // namespace hc11
