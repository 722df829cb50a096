// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/support/ScratchFile.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/fuzz/support/FuzzCheck.h"

namespace hc11::fuzz {

namespace {

// Writes the given bytes to a named file inside a temporary folder that carries the process id, so
// fuzzers running side by side do not share files. The folder is made on the first call, and each
// later call uses the same path.
const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("hc11-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchFolder(), ignored);
        });
        return path;
    }();
    return folder;
}

}  // namespace

std::string WriteScratchFile(std::string_view name, std::string_view bytes) {
    const std::filesystem::path path = scratchFolder() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, since buffered bytes may fail only when flushed; a failed open shows
    // here too.
    HC11_FUZZ_REQUIRE(out.good(), "cannot write " + path.string());
    return path.string();
}

}  // namespace hc11::fuzz
