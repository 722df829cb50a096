// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a file's name decides its layout, and the name Save As gives a file.

#include <string>
#include <string_view>

namespace hc11 {

// The type list of the Open and Save As dialogs.
inline constexpr std::string_view kProgramFileFilter =
    "Tabrin Assem Files (*.a11)|*.a11|All Assembler Files (*.asm)|*.asm";

// The type list of the Import dialog: sources of any name.
inline constexpr std::string_view kImportFileFilter = "All Assembler Files (*.asm)|*.asm|All Files (*.*)|*.*";

// Opening: a program file when the name ends in ".A11" (any case); else assembly source.
bool ReadsAsProgramFile(std::string_view path);
// Saving: a program file when the name ends in "A11" (any case), dot or not; so 'PROGA11'
// is saved as a program file but opened as assembly source.
bool WritesAsProgramFile(std::string_view path);
// The name Save As uses: ".asm" appended when the file's name has no "." (folders with a
// dot in their names do not count).
std::string SaveAsName(std::string_view chosenPath);

}  // namespace hc11
