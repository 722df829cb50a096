// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/ProgramListing.h"

namespace hc11 {

// Cuts the program into pages, opening one whenever the line index is a multiple of
// kListingLinesPerPage; index 0 opens the first, so back() has a page to append to.
PrintJob BuildListing(const ProgramLines& lines) {
    PrintJob job;
    job.fontName = lines.box().fontName();
    job.fontSize = kListingFontSize;
    for (int i = 0; i < lines.count(); ++i) {
        if (i % kListingLinesPerPage == 0) job.pages.emplace_back();
        job.pages.back().push_back(lines.line(i).substr(0, kListingColumns));
    }
    return job;
}

}  // namespace hc11
