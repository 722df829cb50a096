// SPDX-License-Identifier: GPL-3.0-or-later
// Golden traces: programs of tests/data/batch run with seed 1, each processed line's JSON
// compared with the trace stored beside the program (NAME.trace.jsonl, written by
// `hc11run --seed 1 --trace NAME.trace.jsonl NAME`). A change in any instruction's effect
// fails here at the first line it shows in, named with both texts.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/BatchOptions.h"
#include "batch/FileRun.h"
#include "tests/batch/GoldenTraces.h"

namespace hc11::batch {
namespace {

class GoldenTrace : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenTrace, EveryLineAsStored) {
    const std::string program = dataFile(GetParam());
    std::ifstream stored(program + ".trace.jsonl", std::ios::binary);
    ASSERT_TRUE(stored) << "no stored trace beside " << program;
    const std::vector<std::string> want = linesOf(stored);
    ASSERT_FALSE(want.empty());

    BatchOptions options;
    options.seed = 1;
    std::ostringstream trace;
    const FileOutcome outcome = RunFile(program, options, &trace);
    ASSERT_EQ(outcome.status, kExitDone) << outcome.error;
    std::istringstream traced(trace.str());
    const std::string difference = firstDifference(linesOf(traced), want);
    EXPECT_TRUE(difference.empty()) << GetParam() << ": " << difference;
}

INSTANTIATE_TEST_SUITE_P(Programs, GoldenTrace,
                         ::testing::ValuesIn(kGoldenTracePrograms), GoldenProgramName);

// The comparison itself: the first differing line is named, and so is a trace that ends
// early or runs on.
TEST(GoldenTraceComparison, NamesTheFirstLineThatDiffers) {
    const std::vector<std::string> stored = {"a", "b", "c"};
    struct Case {
        std::vector<std::string> traced;
        std::string difference;
    };
    const Case cases[] = {
        {{"a", "b", "c"}, ""},
        {{"x", "b", "c"}, "line 1 differs:\n  traced: x\n  stored: a"},
        {{"a", "b", "x"}, "line 3 differs:\n  traced: x\n  stored: c"},
        {{"a", "b"}, "the trace ends before stored line 3: c"},
        {{"a", "b", "c", "d"}, "line 4 was traced past the stored end: d"},
        {{}, "the trace ends before stored line 1: a"},
    };
    for (const Case& c : cases) EXPECT_EQ(firstDifference(c.traced, stored), c.difference);
}

}  // namespace
}  // namespace hc11::batch
