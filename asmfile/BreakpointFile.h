// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The breakpoints kept beside a program file, in `NAME.brk` (PROG.A11.brk beside PROG.A11):
// one line number a line, counted from 1, so the program file's own layout stays as it is.

#include <optional>
#include <string>
#include <vector>

#include "textio/FileError.h"

namespace hc11 {

std::string BreakpointFileName(const std::string& programPath);

struct BreakpointFileReading {
    std::vector<int> lines;  // list indices, from 0
    // Empty when everything was read or there is no side file; otherwise what was ignored,
    // for the status box.
    std::string note;
};

// Lines past `programLines`, and lines that are no line number, are left out and named.
BreakpointFileReading ReadBreakpointFile(const std::string& programPath, int programLines);

// Writes the side file, or removes it when there are no breakpoints.
std::optional<FileError> WriteBreakpointFile(const std::string& programPath, const std::vector<int>& lines);

}  // namespace hc11
