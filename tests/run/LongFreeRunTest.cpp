// SPDX-License-Identifier: GPL-3.0-or-later
// A free run of a hundred million lines: the three-byte counter a student writes to see how
// fast the simulator goes. The step dialog must come before every step-size-th line and
// never otherwise, however long the run: no counter on the way may run out or wrap.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/rig/CounterProgram.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

TEST(LongFreeRun, AStepDialogComesOnlyBeforeEveryStepSizeThLine) {
    const std::filesystem::path source = WriteCounterSource("hc11-long-free-run");
    struct Case {
        const char* what;
        long long stepSize;
        long long lines;
        std::vector<long long> dialogsAt;  // the line counts the step dialogs came before
    };
    // 2^25 lines, or a twentieth of them (rounded down) in sanitizer builds.
    constexpr long long kStepOf25Bits = 33554432 / kSlowBuildScale;
    const Case cases[] = {
        {"the free run's step size", 2000000000, 100000000 / kSlowBuildScale, {}},
        // The first count past 25 bits, and twice it (a twentieth of them in sanitizer builds).
        {"a step size of 2^25", kStepOf25Bits, 70000000 / kSlowBuildScale, {kStepOf25Bits, 2 * kStepOf25Bits}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRig rig;
        MainWindowParts& parts = rig.parts;
        ASSERT_TRUE(parts.fileMenu.openAsNew(source.string()));
        ASSERT_EQ(parts.lines.count(), kCounterLines);
        ASSERT_EQ(parts.lines.line(kCounterLoopLine).substr(0, 4), "LOOP");
        rig.platform.clearShown();
        std::vector<long long> dialogsAt;
        rig.platform.onEveryMessage([&](const ShownBox&) { dialogsAt.push_back(parts.runner.linesProcessed()); });
        parts.runner.settings.stepSize = c.stepSize;
        parts.runner.settings.lineBudget = c.lines;
        parts.runMenu.mnuRunFrmStrt_Click();

        EXPECT_EQ(dialogsAt, c.dialogsAt);
        // Each names the line it came before: where the lines before it left the program.
        std::vector<std::string> titles, expectedTitles;
        for (const ShownBox& box : rig.platform.shown()) titles.push_back(box.title);
        for (const long long at : c.dialogsAt) expectedTitles.push_back("PC" + std::to_string(CounterAfter(at - 1).line) + " ");
        EXPECT_EQ(titles, expectedTitles);
        EXPECT_EQ(parts.runner.lastEnd(), RunEnd::LineBudget);
        EXPECT_EQ(parts.runner.linesProcessed(), c.lines);
        const CounterState expected = CounterAfter(c.lines);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.machine().ram(0x10 + i), expected.bytes[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(parts.lines.selected(), expected.line);
    }
    std::filesystem::remove(source);
}

}  // namespace
}  // namespace hc11::test
