// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed listing: the readable start of every instruction line, 66 lines a page.

#include "platform/Platform.h"
#include "program/ProgramLines.h"

namespace hc11 {

inline constexpr int kListingFontSize = 14;
inline constexpr int kListingLinesPerPage = 66;
inline constexpr std::size_t kListingColumns = 27;

// The job in the list's font at 14 points: the first 27 characters of each line, a new page
// after every 66th. A count that is a multiple of 66 ends with a full page, never an empty
// one; an empty list gives a job without pages.
PrintJob BuildListing(const ProgramLines& lines);

}  // namespace hc11
