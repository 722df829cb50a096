// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "controls/Timer.h"
#include "run/CountdownTimer.h"
#include "tests/support/ScriptedPlatform.h"

namespace hc11::test {
namespace {

// A wait takes one step per tick of Timer1 and ends at once when the application closes
// or the waiter's own flag (Abort) turns true, however many ticks are left.
TEST(CountdownWait, EndsAtItsLastTickOrAtOnceWhenInterrupted) {
    struct Case {
        const char* what;
        int ticks;
        int closeAtStep;      // 0: never
        int interruptAtStep;  // 0: never
        long long steps;      // the wait's steps
        long long elapsedMs;
    };
    const Case cases[] = {
        {"no ticks", 0, 0, 0, 0, 0},
        {"negative ticks", -3, 0, 0, 0, 0},
        {"one tick", 1, 0, 0, 1, 100},
        {"a minute", 600, 0, 0, 600, 60000},
        {"closing at the third step", 600, 3, 0, 3, 300},
        {"interrupted at the third step", 600, 0, 3, 3, 300},
        {"interrupted at the last step", 10, 0, 10, 10, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform platform;
        Timer timer1("Timer1");
        bool closing = false;
        bool interrupted = false;
        CountdownTimer countdown(timer1, platform, closing);
        platform.attachTimer(timer1);
        if (c.closeAtStep > 0) platform.atYield(c.closeAtStep, [&] { closing = true; });
        if (c.interruptAtStep > 0) platform.atYield(c.interruptAtStep, [&] { interrupted = true; });
        countdown.WaitTicks(kAnimationSlot, c.ticks, &interrupted);
        EXPECT_EQ(platform.waits(), c.steps);
        EXPECT_EQ(platform.yields(), c.steps) << "a wait does nothing but wait";
        EXPECT_EQ(platform.elapsedMs(), c.elapsedMs);
        EXPECT_EQ(countdown.slot(kAnimationSlot), 0);
        EXPECT_FALSE(timer1.ticking()) << "no slot left running";
        platform.detachTimer(timer1);
    }
}

}  // namespace
}  // namespace hc11::test
