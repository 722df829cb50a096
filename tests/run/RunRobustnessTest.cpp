// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "machine/InstructionSet.h"
#include "program/InstructionLine.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

// Any list a file or a hand edit can produce must run without a crash, a hang or an access
// outside the RAM: a run of random lines ends by itself or by an abort.
TEST(RunRobustness, RandomListsRunAndEnd) {
    // The fixed seed makes a failing round repeatable with the same build; the standard leaves the
    // distribution's mapping to the library, so another one may draw other lists.
    std::mt19937 random(20261222);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        WindowRig rig;
        rig.parts.symbols.addAddressLabel("L");
        // The list has 1 to 20 lines, so a label at -5 or 40 lies outside it.
        rig.parts.symbols.setLabelLine(0, pick(-5, 40));
        rig.parts.symbols.addEquate("E       05");
        rig.parts.symbols.setEquateValue(0, pick(-70000, 70000));
        rig.setReg(kRegSP, pick(0, 65535));
        rig.setReg(kRegX, pick(0, 65535));
        rig.setReg(kRegY, pick(0, 65535));
        const int count = pick(1, 20);
        for (int i = 0; i < count; ++i) {
            if (pick(0, 5) == 0) {
                std::string junk;
                for (int n = pick(0, 60); n > 0; --n) junk.push_back(static_cast<char>(pick(0, 255)));
                rig.parts.InstructionList.addItem(junk);
                continue;
            }
            // About one operand in four names a symbol by number; a drawn -1 falls back to a hex
            // operand like the rest.
            const int symbol = pick(0, 3) == 0 ? pick(-9999, 120) : -1;
            const std::string operand = symbol == -1 ? "$" + Num2HexStr(pick(0, 0xFFFF), pick(0, 1) ? 8 : 16) : "L";
            // C++ leaves the order of these argument draws open, so it too can change the lists
            // between compilers.
            rig.parts.InstructionList.addItem(
                FormatInstructionLine(MnemonicNumbered(pick(-3, 90)), RegisterNumbered(pick(-2, 8)),
                                      ModeNumbered(pick(-2, 7)), "", operand, symbol));
        }
        rig.parts.palette.Option3.click(pick(0, 1));
        // Set before the click, since the run happens inside it: a looping list would otherwise
        // never reach the checks below.
        rig.platform.atYield(3000, [&] { rig.parts.runMenu.mnuRunAbort_Click(); });
        rig.parts.runMenu.mnuRunFrmStrt_Click();
        EXPECT_FALSE(rig.parts.runner.running());
        // At least one line was added, so a valid selection exists.
        EXPECT_GE(rig.parts.InstructionList.listIndex(), 0);
        EXPECT_LT(rig.parts.InstructionList.listIndex(), rig.parts.InstructionList.listCount());
    }
}

}  // namespace
}  // namespace hc11::test
