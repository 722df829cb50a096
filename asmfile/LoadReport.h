// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load report: what reading an assembly source did that its author may not expect,
// one entry per finding, in source line order.

#include <memory>
#include <string>
#include <vector>

#include "import/ReportWording.h"

namespace hc11 {

struct LoadReportEntry {
    int sourceLine = 0;        // 1-based line of the file read
    std::string sourceText;    // that line as it stands, without its line end
    ReportWording what;        // what the reading did
    int instructionLine = -1;  // the instruction line the source line produced, -1 none
    bool operator==(const LoadReportEntry&) const = default;
};

// The entries, and the text their wordings quote: an import's source, which the report
// keeps for as long as any copy of it lives.
class LoadReport : public std::vector<LoadReportEntry> {
public:
    using std::vector<LoadReportEntry>::vector;
    std::shared_ptr<const std::string> quoted;
};

}  // namespace hc11
