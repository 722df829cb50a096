// SPDX-License-Identifier: GPL-3.0-or-later
// The step dialog's count at the edges a long run reaches: the lines around every multiple
// of the step size, from the run's first line or from a count far into it (a countdown
// set when the step size changes), and the free run's step size, which shows none.

#include <gtest/gtest.h>

#include <vector>

#include "run/StepDialogCountdown.h"

namespace hc11 {
namespace {

TEST(StepDialogCountdown, ComesBeforeEveryStepSizeThLineButNeverInAFreeRun) {
    struct Case {
        const char* what;
        long long stepSize;
        long long firstLine;  // the countdown is set here, as when the size changes mid-run
        long long lastLine;
        std::vector<long long> dueAt;
    };
    const Case cases[] = {
        {"single step", 1, 1, 4, {1, 2, 3, 4}},
        {"step size 3 from the first line", 3, 1, 10, {3, 6, 9}},
        {"step size 3 set at line 5", 3, 5, 10, {6, 9}},
        {"the free run at its step size", kFreeRunStepSize, kFreeRunStepSize - 2, kFreeRunStepSize + 2, {}},
        {"the free run at twice it", kFreeRunStepSize, 2 * kFreeRunStepSize - 1, 2 * kFreeRunStepSize + 1, {}},
        {"the last size below the free run's", kFreeRunStepSize - 1, kFreeRunStepSize - 2, kFreeRunStepSize, {kFreeRunStepSize - 1}},
        {"the first size above it", kFreeRunStepSize + 1, kFreeRunStepSize, kFreeRunStepSize + 2, {kFreeRunStepSize + 1}},
        {"past 32 bits", 1LL << 32, (1LL << 32) - 1, (1LL << 32) + 1, {1LL << 32}},
        {"no step size", 0, 1, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StepDialogCountdown countdown;
        countdown.restart();
        std::vector<long long> dueAt;
        for (long long line = c.firstLine; line <= c.lastLine; ++line)
            if (countdown.due(line, c.stepSize)) dueAt.push_back(line);
        EXPECT_EQ(dueAt, c.dueAt);
    }
}

TEST(StepDialogCountdown, ASizeChangedDuringARunCountsFromTheLinesAlreadyRun) {
    StepDialogCountdown countdown;
    countdown.restart();
    std::vector<long long> dueAt;
    for (long long line = 1; line <= 12; ++line)
        if (countdown.due(line, line <= 4 ? 3 : line <= 8 ? kFreeRunStepSize : 5)) dueAt.push_back(line);
    EXPECT_EQ(dueAt, (std::vector<long long>{3, 10}));
}

}  // namespace
}  // namespace hc11
