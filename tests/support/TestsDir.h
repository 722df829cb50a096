// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace hc11::test {

// The tests' source folder, set by the build: __FILE__ may be relative (a compiler cache
// rewrites it), so fixtures are found from here instead.
inline std::filesystem::path TestsDir() { return std::filesystem::path(HC11_TESTS_DIR); }

}  // namespace hc11::test
