// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file of the fuzz input's bytes for the surfaces that open a path, in a folder of this
// process's own that is removed when the process ends.

#include <string>
#include <string_view>

namespace hc11::fuzz {

// Writes `bytes` to the file `name` in the folder, replacing what it held; its path.
std::string WriteScratchFile(std::string_view name, std::string_view bytes);

}  // namespace hc11::fuzz
