// SPDX-License-Identifier: GPL-3.0-or-later
// One free run of a counting loop, checked, for instruction counts under callgrind:
//   valgrind --tool=callgrind --toggle-collect='hc11::RunController::RunLoop()' run_loop_once [plain|labels] [passes] [history|nohistory]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/CountingLoop.h"
#include "tests/rig/WindowRig.h"

// The exit code is 0 when the end state is right and 1 when a fault was found, so a script can
// tell a bad run from a good count.
int main(int argc, char** argv) {
    using namespace hc11;
    const bool labels = argc > 1 && std::string(argv[1]) == "labels";
    const int passes = argc > 2 ? std::atoi(argv[2]) : 100;
    // The arguments go by position, so nohistory counts only as the third, after the mode and the
    // passes; any other word there leaves the history on.
    const bool history = !(argc > 3 && std::string(argv[3]) == "nohistory");
    test::WindowRig rig;
    rig.parts.stepBackMenu.history.setEnabled(history);
    const bench::CountingLoop loop{passes, labels};
    bench::WriteCountingLoop(rig.form, loop);
    rig.platform.clearShown();
    // Taken before the click, because the end-state check measures the run against it.
    const bench::RunStart start(rig.machine());
    rig.parts.runMenu.mnuRunFrmStrt_Click();
    const long long lines = rig.parts.runner.linesProcessed();
    const std::string fault = bench::EndStateFault(rig.form, loop, start, rig.platform.shownTexts(), lines);
    std::printf("%lld lines%s%s\n", lines, fault.empty() ? "" : ": ", fault.c_str());
    return fault.empty() ? 0 : 1;
}
