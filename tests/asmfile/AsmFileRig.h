// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file tests share: a scratch folder that is removed afterwards, raw file bytes,
// and a program (instruction list and symbol tables) over a scripted platform.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "controls/ListBox.h"
#include "controls/MenuItem.h"
#include "program/ProgramLines.h"
#include "program/SymbolTables.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/TestsDir.h"

namespace hc11::test {

class ScratchFolder {
public:
    ScratchFolder() {
        std::mt19937_64 random(static_cast<unsigned long long>(
            std::chrono::steady_clock::now().time_since_epoch().count()));
        path_ = std::filesystem::temp_directory_path() / ("asmfile-test-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    // Folders a test locked are opened up again first, so that everything can go.
    ~ScratchFolder() {
        std::error_code ignored;
        const auto unlock = [&](const std::filesystem::path& folder) {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        };
        unlock(path_);
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
            if (it->is_directory(ignored)) unlock(it->path());
        }
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lines joined with CR LF after each, as the writers end them.
inline std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The fixture files under tests/data/asmfile (this header may be reached through a link).
inline std::string DataFile(const std::string& name) {
    return (hc11::test::TestsDir() / "data" / "asmfile" / name).string();
}

struct ProgramRig {
    ScriptedPlatform platform;
    ListBox instructionBox{"InstructionList"};
    ListBox labelBox{"Labels(0)"};
    ListBox equateBox{"Labels(1)"};
    MenuItem writeSwitch{"mnuInstrnListWrite", std::string(kWriteSwitchOnCaption)};
    ProgramLines lines{instructionBox, writeSwitch};
    SymbolTables symbols{labelBox, equateBox, platform};

    std::vector<std::string> rows(SymbolTable which) { return symbols.box(which).items(); }
    const std::vector<std::string>& instructionLines() const { return instructionBox.items(); }
};

}  // namespace hc11::test
