// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speed page's trial: the counting loop of the benchmarks, free-run through the whole
// page from the Run menu, timed from the run's first line to its "Done" (the second the
// start of a run waits is left out), with the end state checked as the benchmarks check it.

#include <string>

namespace hc11::web {

class BrowserApp;

// {"lines": ..., "seconds": ..., "linesPerSecond": ..., "fault": ""} as JSON text.
std::string RunSpeedTrial(BrowserApp& app, int passes);

}  // namespace hc11::web
