#pragma once
// Opening a file: the Open dialog, then a program file read straight into the lists or an
// assembly source file replayed through the palette; the caption, the current file name and
// the modified flag follow. A file that cannot be read is reported in a box.

#include <optional>
#include <string>

#include "asmfile/SourceReplay.h"
#include "platform/Platform.h"
#include "program/InstructionList.h"
#include "program/SymbolTables.h"
#include "ui/CPU_6811/WindowState.h"

namespace hc11 {

class ProgramReader {
public:
    ProgramReader(SourceReplay replay, InstructionList& lines, WindowState& state);

    // The Open dialog; no value when it was cancelled.
    std::optional<std::string> askPath();
    // Reads the file into the program as OpenProgramFile does with the path its dialog gave.
    // True when the whole file was read. An assembly source file tells `reporter` what its
    // reading did.
    bool readFile(const std::string& path, LoadReporter* reporter = nullptr);
    // The Open dialog, then the file read: no value when the dialog was cancelled (nothing
    // changes), else whether the whole file was read.
    std::optional<bool> OpenProgramFile();

private:
    bool fail(const FileError& error);

    SourceReplay replay_;
    InstructionList& lines_;
    WindowState& state_;
};

}  // namespace hc11
