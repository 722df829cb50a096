// SPDX-License-Identifier: GPL-3.0-or-later
// The trace window's "Save as JSON Lines..." writes what `hc11run --trace` writes: the
// golden programs run in a window model on hc11run's platform with seed 1, the window
// open, and the saved file compared byte for byte with the trace stored beside each.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "batch/BatchOptions.h"
#include "batch/ConsolePlatform.h"
#include "tests/batch/GoldenTraces.h"
#include "tests/rig/WindowSide.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11::batch {
namespace {

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class TraceWindowExport : public ::testing::TestWithParam<const char*> {};

TEST_P(TraceWindowExport, SavesTheLinesHc11runTraces) {
    const std::string program = dataFile(GetParam());
    const std::string stored = bytesOf(program + ".trace.jsonl");
    ASSERT_FALSE(stored.empty()) << "no stored trace beside " << program;

    // As hc11run runs a file: its platform, seed 1, the start-up and the default options.
    BatchOptions options;
    ConsolePlatform platform(1);
    frmCPU_68HC11 form(platform);
    MainWindowParts& parts = test::WindowSide::of(form);
    form.startUp();
    parts.cpuFlagsMenu.choose(options.cpuFlags);
    parts.runner.settings.lineBudget = options.maxLines;
    ASSERT_TRUE(parts.fileMenu.openAsNew(program));

    parts.menu("mnuRunTrace").click();
    ASSERT_NE(parts.traceMenu.windowIfCreated(), nullptr);
    parts.runner.runFromFirst();

    const std::filesystem::path saved = std::filesystem::temp_directory_path() /
                                        ("trace-export-" + GoldenProgramName({GetParam(), 0}) + "-" +
                                         std::to_string(::getpid()) + ".jsonl");
    ASSERT_FALSE(parts.traceMenu.windowIfCreated()->saveJsonLines(saved.string()));
    const std::string exported = bytesOf(saved.string());
    std::filesystem::remove(saved);

    std::istringstream exportedLines(exported), storedLines(stored);
    EXPECT_EQ(firstDifference(linesOf(exportedLines), linesOf(storedLines)), "") << GetParam();
    EXPECT_EQ(exported, stored) << GetParam() << ": the same lines, but not the same bytes (line ends?)";
}

INSTANTIATE_TEST_SUITE_P(Programs, TraceWindowExport, ::testing::ValuesIn(kGoldenTracePrograms), GoldenProgramName);

}  // namespace
}  // namespace hc11::batch
