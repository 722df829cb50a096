// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load report: what reading an assembly source did that its author may not expect,
// one entry per finding, in source line order.

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "import/ReportWording.h"

namespace hc11 {

// Ordered to leave no gaps (48 bytes): an import of millions of names has millions of them.
struct LoadReportEntry {
    int sourceLine = 0;        // 1-based line of the file read
    int instructionLine = -1;  // the instruction line the source line produced, -1 none
    std::string_view sourceText;  // that line as it stands, without its line end: a view of the report's `quoted`
    ReportWording what;        // what the reading did
    bool operator==(const LoadReportEntry&) const = default;
};

// The entries, and the text they and their wordings quote: an import's source, or the
// lines the reading kept, which the report keeps for as long as any copy of it lives. An
// entry made elsewhere views text that outlives it.
// A deque: an import's millions of rows move over from its translation one by one, the
// translation's room given back as the report's grows, so the two never stand at once.
class LoadReport : public std::deque<LoadReportEntry> {
public:
    using std::deque<LoadReportEntry>::deque;
    std::shared_ptr<const std::string> quoted;
};

}  // namespace hc11
