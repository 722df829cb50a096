// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The assembly source layout: the readable columns of each instruction line (label,
// mnemonic, operand), without the numeric columns.

#include <string>
#include <string_view>

#include "asmfile/LineSink.h"
#include "program/ProgramLines.h"

namespace hc11 {

inline constexpr std::size_t kSourceLineColumns = 29;

// The first 29 characters of an instruction line, blanks at the right end removed.
std::string AssemblySourceLine(std::string_view instructionLine);

// One source line per instruction line, in order.
void EmitAssemblySource(const ProgramLines& lines, const LineSink& emit);

}  // namespace hc11
