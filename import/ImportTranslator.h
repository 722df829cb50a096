// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Import of a source written for an ordinary Motorola-syntax 68HC11 assembler: it is
// translated into the simulator's own assembly source, which the assembly file reader then
// replays as if the file had been opened. Plain text to text, with no window or machine
// state.
//
// The translation keeps what the author meant where the simulator can express it: RMB and
// DS become EQU names at RAM cells given out from $000 (or where an ORG in the RAM asks);
// FCB, FDB and FCC data become ORG and FCB lines at their cells, with labels as EQU names;
// ORG of program lines is dropped (lines have no address); NAME+n and (NAME-n) become
// equates of their own; character constants become numbers; ",x" becomes ",X"; names are
// shortened to six characters without two becoming one; ADDD and SUBD become byte pairs;
// right shifts become left rotations through the carry, ABX and ABY a sequence that keeps
// the flags; a stack used before any LDS gets one; BRA * becomes STOP; every line is laid
// out within the reader's 30 columns. Lines the simulator cannot express stay in the
// program as comments starting "*!". docs/IMPORT.md lists the forms it reads.

#include <concepts>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "import/ReportWording.h"

namespace hc11 {

// Millions of them for a source of millions of names: ordered to leave no gaps (48 bytes).
struct ImportReportEntry {
    int sourceLine = 0;            // 1-based line of the imported source
    bool translated = true;        // false: the line could not be translated
    std::string_view sourceText;   // that line as it stands, without its line end: a view of the source
    ReportWording what;            // what the translation did
};

struct ImportResult {
    std::string text;                       // the simulator's own assembly source, CR LF line ends
    std::vector<int> sourceLineOfOutput;    // for each line of `text`, the source line it comes from
    // In source line order. A deque: a source of millions of long names has millions of
    // rows, which then grow without being copied.
    std::deque<ImportReportEntry> report;
    int translatedLines = 0;                // source lines carried over, comments included
    int untranslatedLines = 0;              // source lines that could not be translated
};

// The report's rows quote `source`, which must outlive the result: a source of millions
// of lines is held once, not once more in its report.
ImportResult TranslateOrdinarySource(std::string_view source);
template <typename Text>
    requires std::same_as<Text, std::string>
ImportResult TranslateOrdinarySource(Text&& temporarySource) = delete;

}  // namespace hc11
