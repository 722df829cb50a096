// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a file: the Open dialog, then a program file read straight into the lists or an
// assembly source file replayed through the palette; the caption, the current file name and
// the modified flag follow. A file that cannot be read is reported in a box.
//
// The file is opened before anything changes, so a file that cannot be opened costs
// nothing. It becomes the current file, the one Save writes, only when the program is now
// the file's alone: read whole, into an empty program, and not only passed through. Else
// the name stays what it was and the status box says where Save writes, so a save never
// replaces a file that was only read from or could not be read.

#include <optional>
#include <string>

#include "asmfile/SourceReplay.h"
#include "textio/TextLineReader.h"
#include "controls/TextBox.h"
#include "platform/Platform.h"
#include "program/ProgramLines.h"
#include "program/SymbolTables.h"
#include "ui/CPU_6811/WindowState.h"

namespace hc11 {

enum class ReadingKind { Recorded, PassOnly };

class ProgramReader {
public:
    ProgramReader(SourceReplay replay, ProgramLines& lines, WindowState& state, TextBox& status);

    // The Open dialog; no value when it was cancelled.
    std::optional<std::string> askPath();
    // The file opened for reading; no value, and the reason in a box, when it cannot be.
    std::optional<TextLineReader> open(const std::string& path);
    // Reads the opened file into the program as OpenProgramFile does. True when the whole
    // file was read. An assembly source file tells `reporter` what its reading did.
    bool read(TextLineReader& in, ReadingKind kind, LoadReporter* reporter = nullptr);
    // The Open dialog, then the file opened and read: no value when the dialog was
    // cancelled (nothing changes), else whether the whole file was read.
    std::optional<bool> OpenProgramFile();

private:
    bool fail(const FileError& error);
    // The reading proper; false (and the reason in a box) when it stopped early.
    bool readInto(TextLineReader& in, LoadReporter* reporter);
    bool programIsEmpty() const;

    SourceReplay replay_;
    ProgramLines& lines_;
    WindowState& state_;
    TextBox& status_;
};

// What the status box says when a reading left the current file name as it was.
enum class NameKept { ReadingStopped, PassedOnly, AddedToOtherLines };
std::string NameKeptNote(NameKept why, const std::string& currentFileName);

}  // namespace hc11
