// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inputs shown in SCOPED_TRACE lines, and long inputs built for tests.

#include <cstddef>
#include <string>
#include <string_view>

namespace hc11::test {

// Keeps traces readable for long inputs and bytes outside printable ASCII.
std::string Printable(std::string_view text);

std::string Repeat(char c, std::size_t n);

}  // namespace hc11::test
