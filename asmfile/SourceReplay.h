// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading an assembly source file: every line replayed through the palette as the clicks a
// student would make, with the answers to the questions preset, so each instruction is
// carried out and (with the write switch on) recorded; the tables are purged at the end.

#include <string_view>

#include "asmfile/LoadReporter.h"
#include "asmfile/ReadingProgress.h"
#include "textio/TextLineReader.h"
#include "controls/Form.h"
#include "entry/EntryPresets.h"
#include "entry/InstructionEntry.h"
#include "entry/Palette.h"
#include "platform/Platform.h"
#include "program/SymbolMaintenance.h"
#include "program/SymbolTables.h"

namespace hc11 {

// What a replay works on.
struct SourceReplay {
    Palette& palette;
    InstructionEntry& entry;
    EntryPresets& presets;
    SymbolTables& symbols;
    SymbolMaintenance& maintenance;
    Form& window;        // its pointer turns while the file is read
    Platform& platform;  // pending events run once a line
    const bool& closing; // the application is ending: reading stops
    LoadReporter* reporter = nullptr;  // told of every line read and what it produced
    const ReadingProgress* progress = nullptr;  // told of every line as it is read
};

enum class ReplayEnd {
    Finished,    // every line replayed and both tables purged
    ReadFailed,  // the reader's error() says why
    TableFull,   // a label or equate found its table full (the table said so)
    Closing,
};

// Replays `in` from its position to its end with the loading flag set, which is cleared
// however the reading ends. Each line first turns the busy pointer. After the last line the
// pointer is the default again and the address labels, then the equates are purged. A
// reading that stops early keeps the lines and symbols read so far and purges nothing.
// With a reporter, each line is noted before its clicks, and after the purges the names
// the produced lines give are checked against the tables.
ReplayEnd ReadAssemblySource(TextLineReader& in, SourceReplay& replay);

// The same for source already in memory (an import's translation), lines ended by CR LF.
ReplayEnd ReplayAssemblyText(std::string_view text, SourceReplay& replay);

}  // namespace hc11
