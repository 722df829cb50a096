#include "batch/FileOpening.h"

#include "batch/ConsolePlatform.h"
#include "ui/CPU_6811/Session.h"

namespace hc11::batch {

namespace {

// `read` false: why, as the reader's box says it.
template <typename Read>
std::optional<std::string> readBy(Read read, const ConsolePlatform& platform) {
    const std::size_t boxesBefore = platform.boxes().size();
    if (read()) return std::nullopt;
    if (platform.boxes().size() <= boxesBefore) return "the file could not be read";
    // The reader's box, its lines as one: "Could not read the file F: the file does not exist."
    std::string why;
    for (const char c : platform.boxes().back().text) {
        if (c == '\n') why += ": ";
        else why += c;
    }
    return why;
}

}  // namespace

std::optional<std::string> OpenAsNew(Session& session, const ConsolePlatform& platform, const std::string& path) {
    return readBy([&] { return session.openAsNew(path); }, platform);
}

std::optional<std::string> Import(Session& session, const ConsolePlatform& platform, const std::string& path) {
    return readBy([&] { return session.importSource(path); }, platform);
}

}  // namespace hc11::batch
