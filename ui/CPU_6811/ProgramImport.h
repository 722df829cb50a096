// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The import of a source written for an ordinary 68HC11 assembler: the file is read,
// translated into this system's own assembly source and replayed through the reader with
// the write switch on, so the program is one of this system's that can be saved in either
// layout. The imported file is never the current file: Save asks for a name, so the
// original source is not overwritten.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "asmfile/LoadReport.h"
#include "asmfile/SourceReplay.h"
#include "program/ProgramLines.h"
#include "ui/CPU_6811/WindowState.h"

namespace hc11 {

struct ImportOutcome {
    bool finished = false;  // every translated line replayed and both tables purged
    LoadReport report;      // the translation's entries and the reader's, by source line
    int translatedLines = 0;
    int untranslatedLines = 0;
};

class ProgramImport {
public:
    ProgramImport(SourceReplay replay, ProgramLines& lines, WindowState& state);

    // The Import dialog; no value when it was cancelled.
    std::optional<std::string> askPath();
    // The file's lines, each ended by a line feed; no value (and the reason in a box) when
    // it cannot be read.
    std::optional<std::string> readSource(const std::string& path);
    // Translates and replays the source into the program, which the caller has emptied;
    // the report keeps the source.
    ImportOutcome replay(const std::string& path, std::shared_ptr<const std::string> source);
    // The closing message: how many lines were translated and how many could not be, and
    // whether the load report (the outcome's, handed on) has rows.
    void sayCounts(const ImportOutcome& outcome, const LoadReport& report);
    // During and after a replay: the source line that translated line `line` (1-based)
    // comes from; 0 for none.
    int sourceLineOf(int line) const;

private:
    SourceReplay replay_;
    ProgramLines& lines_;
    WindowState& state_;
    std::vector<int> sourceLineOfOutput_;  // of the translation being or last replayed
};

}  // namespace hc11
