// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The golden traces of tests/data/batch: the programs that have one (NAME.trace.jsonl
// beside NAME, written by `hc11run --seed 1 --trace`), and the comparison that names the
// first line that differs.

#include <algorithm>
#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestsDir.h"

namespace hc11::batch {

inline constexpr std::array<const char*, 6> kGoldenTracePrograms{
    "count_loop.a11", "count_loop.asm", "hello.a11", "boards.a11", "start.a11", "families.asm"};

// A test's name for the program: "count_loop_a11".
inline std::string GoldenProgramName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

inline std::string dataFile(const std::string& name) { return (test::TestsDir() / "data" / "batch" / name).string(); }

inline std::vector<std::string> linesOf(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Empty when both hold the same lines; else the first that differs, 1-based, with both.
inline std::string firstDifference(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    const std::size_t common = std::min(got.size(), want.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (got[i] != want[i]) {
            return "line " + std::to_string(i + 1) + " differs:\n  traced: " + got[i] + "\n  stored: " + want[i];
        }
    }
    if (got.size() == want.size()) return "";
    const std::size_t at = common + 1;
    return got.size() > want.size() ? "line " + std::to_string(at) + " was traced past the stored end: " + got[common]
                                    : "the trace ends before stored line " + std::to_string(at) + ": " + want[common];
}

}  // namespace hc11::batch
