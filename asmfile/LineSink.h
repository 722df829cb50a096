// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a writer's lines go, one call per line: a file, or a list in a test.

#include <functional>
#include <string_view>

namespace hc11 {

using LineSink = std::function<void(std::string_view line)>;

}  // namespace hc11
