// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/FileOpening.h"

#include "asmfile/LoadReportMessages.h"
#include "batch/ConsolePlatform.h"
#include "ui/CPU_6811/Session.h"

namespace hc11::batch {

namespace {

// A full label or equate table stops a reading at its line; as in the window, what was read
// stands and the load report names the line, so the file counts as read.
bool stoppedAtFullTable(const Session& session) {
    const LoadReport& report = session.loadReport();
    if (report.empty()) return false;
    const std::string what = report.back().what.text();
    return what == load_message::StoppedAtFullTable(true) || what == load_message::StoppedAtFullTable(false);
}

// `read` false: why, as the reader's box says it.
template <typename Read>
std::optional<std::string> readBy(Read read, const Session& session, const ConsolePlatform& platform) {
    const std::size_t boxesBefore = platform.boxes().size();
    if (read() || stoppedAtFullTable(session)) return std::nullopt;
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
    return readBy([&] { return session.openAsNew(path); }, session, platform);
}

std::optional<std::string> Import(Session& session, const ConsolePlatform& platform, const std::string& path) {
    return readBy([&] { return session.importSource(path); }, session, platform);
}

}  // namespace hc11::batch
