// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load report: what reading an assembly source did that its author may not expect,
// one entry per finding, in source line order.

#include <string>
#include <vector>

namespace hc11 {

struct LoadReportEntry {
    int sourceLine = 0;        // 1-based line of the file read
    std::string sourceText;    // that line as it stands, without its line end
    std::string what;          // what the reading did
    int instructionLine = -1;  // the instruction line the source line produced, -1 none
    bool operator==(const LoadReportEntry&) const = default;
};

using LoadReport = std::vector<LoadReportEntry>;

}  // namespace hc11
