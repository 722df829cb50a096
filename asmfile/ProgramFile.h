// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program file layout: the address label rows, each followed by its line number; the
// section end pair ("   ", "==="); the equate rows, each followed by its value; the pair
// again; then every instruction line verbatim. Numbers are written as ' 12 ' and '-1 '.

#include <optional>
#include <string>
#include <string_view>

#include "textio/FileError.h"
#include "asmfile/LineSink.h"
#include "textio/TextLineReader.h"
#include "program/ProgramLines.h"
#include "program/SymbolTables.h"

namespace hc11 {

inline constexpr std::string_view kSectionEndBlank = "   ";
inline constexpr std::string_view kSectionEndMark = "===";

// Reads the rest of `in` and appends it to the three lists; each instruction line becomes
// the selected line. Stops at a read failure, at an end of file inside a table, or where a
// table would take more rows than it holds, keeping what was read; no value when the whole
// file was read. Afterwards the equates read get their hexadecimal flag from their EQU
// lines, which the layout does not store.
std::optional<FileError> ReadProgramFile(TextLineReader& in, ProgramLines& lines, SymbolTables& symbols);

// The lines of the layout, in order.
void EmitProgramFile(const ProgramLines& lines, SymbolTables& symbols, const LineSink& emit);

// A number line of the layout: ' 12 ', '-1 '.
std::string ProgramFileNumber(long long value);

}  // namespace hc11
