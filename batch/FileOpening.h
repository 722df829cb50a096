// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading FILE into a fresh session as "&Open as New" (or the import) reads a file
// already chosen.

#include <optional>
#include <string>

namespace hc11 {
class Session;
}
namespace hc11::batch {
class ConsolePlatform;
}

namespace hc11::batch {

// No value when the file was read; otherwise why it could not be, as the box the reader
// showed says it.
std::optional<std::string> OpenAsNew(Session& session, const ConsolePlatform& platform, const std::string& path);
// The same for FILE read as File "Import Assembly Source..." reads it.
std::optional<std::string> Import(Session& session, const ConsolePlatform& platform, const std::string& path);

}  // namespace hc11::batch
