// SPDX-License-Identifier: GPL-3.0-or-later
// Notes "&Real CPU flags": off at start; each click changes the rules the next
// instruction follows, its check mark, the caption's note and the status box.

#include <gtest/gtest.h>

#include <vector>

#include "machine/FlagRules.h"
#include "machine/InstructionSet.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

TEST(CpuFlagsMenu, OffAtStartWithTheTaughtRules) {
    WindowRig rig;
    const MenuItem& item = rig.parts.menu("mnuNotesRealFlags");
    EXPECT_EQ(item.caption(), "&Real CPU flags");
    EXPECT_TRUE(item.visible());
    EXPECT_TRUE(item.enabled());
    EXPECT_TRUE(item.checkable());
    EXPECT_FALSE(item.checked());
    EXPECT_EQ(rig.parts.executor.flagRules(), FlagRules::Taught);
    EXPECT_EQ(rig.form.title(), rig.form.caption());
    // It is an item of the Notes menu, after the four notes.
    const std::vector<MenuItem*>& notes = rig.parts.menu("mnuNotes").children();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), &item);
}

TEST(CpuFlagsMenu, EachClickTurnsTheRulesOverAndSaysSo) {
    WindowRig rig;
    MenuItem& item = rig.parts.menu("mnuNotesRealFlags");
    std::vector<FlagRules> heard;
    rig.parts.cpuFlagsMenu.changed.connect([&](FlagRules rules) { heard.push_back(rules); });
    const struct {
        FlagRules rules;
        bool checked;
        const char* status;
        const char* flags;  // after LDX #$8000 with N clear before
    } clicks[] = {
        {FlagRules::Real, true, "Real CPU flags: on", "N"},
        {FlagRules::Taught, false, "Real CPU flags: off", "n"},
        {FlagRules::Real, true, "Real CPU flags: on", "N"},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.status);
        item.click();
        EXPECT_EQ(rig.parts.executor.flagRules(), c.rules);
        EXPECT_EQ(item.checked(), c.checked);
        EXPECT_EQ(rig.parts.Text5.text(), c.status);
        EXPECT_EQ(rig.form.title(), c.checked ? rig.form.caption() + kRealFlagsCaptionNote : rig.form.caption());
        rig.setFlags("n");
        rig.execute(code::LD, kRegX, kModeImmediate, 0x8000);
        EXPECT_EQ(rig.machine().isSet(kFlagN), c.flags[0] == 'N');
    }
    EXPECT_EQ(heard, (std::vector<FlagRules>{FlagRules::Real, FlagRules::Taught, FlagRules::Real}));
}

TEST(CpuFlagsMenu, ARestoredChoiceShowsWithoutASecondNotice) {
    WindowRig rig;
    int heard = 0;
    rig.parts.cpuFlagsMenu.changed.connect([&](FlagRules) { ++heard; });
    rig.parts.cpuFlagsMenu.choose(FlagRules::Taught);  // what it already follows
    EXPECT_EQ(heard, 0);
    rig.parts.cpuFlagsMenu.choose(FlagRules::Real);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(rig.parts.menu("mnuNotesRealFlags").checked());
    // The caption a file gives keeps the note after it.
    rig.form.setCaption("C:\\work\\lab1.a11");
    EXPECT_EQ(rig.form.title(), std::string("C:\\work\\lab1.a11") + kRealFlagsCaptionNote);
    EXPECT_EQ(rig.form.caption(), "C:\\work\\lab1.a11");
}

}  // namespace
}  // namespace hc11::test
