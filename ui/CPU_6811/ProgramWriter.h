// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving and printing the program: Save to the current file name (Save As when there is
// none), Save As with its dialog, and the printed listing. A save that fails is reported in
// a box, leaves the previous file as it was and the modified flag set.

#include "controls/Form.h"
#include "platform/Platform.h"
#include "program/ProgramLines.h"
#include "program/SymbolTables.h"
#include "ui/CPU_6811/WindowState.h"

namespace hc11 {

class ProgramWriter {
public:
    ProgramWriter(Form& window, ProgramLines& lines, SymbolTables& symbols, WindowState& state, Platform& platform);

    // True when the program was written; false when the Save As dialog was cancelled or the
    // save failed.
    bool SaveProgramFile();
    bool SaveProgramFileAs();
    void PrintProgram();

private:
    bool saveTo(const std::string& path);
    // A name Save As completed with ".asm" was not the one the dialog asked about.
    bool mayReplaceCompletedName(const std::string& chosen, const std::string& name);

    Form& window_;
    ProgramLines& lines_;
    SymbolTables& symbols_;
    WindowState& state_;
    Platform& platform_;
};

}  // namespace hc11
