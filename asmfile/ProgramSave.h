// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving the program: the layout chosen by the name, written so that a failed save leaves
// the previous file as it was.

#include <functional>
#include <optional>
#include <string>

#include "textio/FileError.h"
#include "program/ProgramLines.h"
#include "program/SymbolTables.h"

namespace hc11 {

// Writes the program to `path`: the program file layout when the name ends in "A11", else
// assembly source. `eachLine` runs before every line is written (the busy pointer and
// pending events). No value on success; on failure the old file is unchanged.
std::optional<FileError> SaveProgram(const std::string& path, const ProgramLines& lines, SymbolTables& symbols,
                                     const std::function<void()>& eachLine = {});

}  // namespace hc11
