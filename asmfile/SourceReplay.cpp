// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/SourceReplay.h"

#include <optional>

#include "asmfile/BusyPointer.h"
#include "asmfile/ReplayPlan.h"
#include "machine/InstructionSet.h"

namespace hc11 {

namespace {

// Drives the palette and the entry code with the clicks planned for each source line.
// ReadAssemblySource and ReplayAssemblyText differ only in where their lines come from and in the
// check for read errors; both run replayLines and then purgeAfter. The clicks share the presets
// and the symbol tables, so lines and clicks must run in order. A full table, a closing program or
// a read failure ends the work without purging. LoadingFlag holds presets.loading true during the
// replay and clears it on every return.
class LoadingFlag {
public:
    explicit LoadingFlag(EntryPresets& presets) : presets_(presets) { presets_.loading = true; }
    ~LoadingFlag() { presets_.loading = false; }
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;

private:
    EntryPresets& presets_;
};

// The table a button's click adds a row to, if any.
std::optional<SymbolTable> tableFilledBy(MnemonicCode code) {
    if (code == code::LABEL) return kAddressLabels;
    if (code == code::EQU) return kEquates;
    return std::nullopt;
}

// Makes one click; false when it was a label or equate that found its table full
// (`fullTable` then says which).
bool makeClick(const PaletteClick& click, SourceReplay& replay, std::optional<SymbolTable>& fullTable) {
    Palette& palette = replay.palette;
    switch (click.choice) {
        case PaletteChoice::Register: palette.Option1.click(click.index); return true;
        case PaletteChoice::Mode: palette.Option2.click(click.index); return true;
        case PaletteChoice::UseLabels: palette.Option4.click(click.index); return true;
        case PaletteChoice::Mnemonic: break;
    }
    // The presets must be in place before enter runs, since they answer the prompts it raises.
    if (click.presetOperand) replay.presets.operandText = *click.presetOperand;
    if (click.presetLabel) replay.presets.labelText = *click.presetLabel;
    const std::optional<SymbolTable> table = tableFilledBy(MnemonicNumbered(click.index));
    // Measured before enter: afterwards, a table that had just taken its last row would look full
    // as well. The click is made even when the table is full, and only then is the failure
    // returned.
    const bool full = table && replay.symbols.rows(*table) >= kSymbolTableRows;
    replay.entry.enter(MnemonicNumbered(click.index));
    if (full) fullTable = table;
    return !full;
}

void tellProduced(int number, const SourceReplay& replay) {
    // Asks about the line read last; a negative result means it wrote no instruction line.
    const int produced = replay.reporter->producedBy(replay.reporter->linesRead());
    if (produced >= 0) replay.progress->lineProduced.notify(number, produced);
}

// `next(line)` gives the next line, false at the end.
template <typename NextLine>
ReplayEnd replayLines(NextLine next, SourceReplay& replay) {
    const LoadingFlag loading(replay.presets);
    BusyPointer pointer(replay.window, replay.platform);
    std::string line;
    int number = 0;
    while (next(line)) {
        pointer.step();
        // Looked at after the pointer step and again after each click, so a close stops the replay
        // before another click is made.
        if (replay.closing) return ReplayEnd::Closing;
        ++number;
        if (replay.progress) replay.progress->lineRead.notify(number);
        if (replay.reporter) replay.reporter->lineRead(line);
        for (const PaletteClick& click : PlanSourceLine(line).clicks) {
            std::optional<SymbolTable> fullTable;
            if (!makeClick(click, replay, fullTable)) {
                // This return and the closing ones skip the lineDone below; purgeAfter makes up
                // for it.
                if (replay.reporter) replay.reporter->readingStopped(line, fullTable == kAddressLabels);
                return ReplayEnd::TableFull;
            }
            if (replay.closing) return ReplayEnd::Closing;
        }
        if (replay.reporter) {
            replay.reporter->lineDone();
            // Follows lineDone, so the reporter has finished with the line before it is asked what
            // the line produced. The listener test avoids that query when nobody follows.
            if (replay.progress && !replay.progress->lineProduced.empty()) tellProduced(number, replay);
        }
    }
    return ReplayEnd::Finished;
}

ReplayEnd purgeAfter(ReplayEnd end, SourceReplay& replay) {
    // After a complete reading this is an extra call, as the last line was already closed in the
    // loop. It is needed when the replay stopped in the middle of a line.
    if (replay.reporter) replay.reporter->lineDone();  // however the reading ended
    if (end != ReplayEnd::Finished) return end;
    replay.maintenance.PurgeTable(kAddressLabels);
    replay.maintenance.PurgeTable(kEquates);
    // Must follow both purges, because it judges names against the tables as they finally stand.
    if (replay.reporter) replay.reporter->checkAfterPurges(replay.symbols);
    return end;
}

}  // namespace

ReplayEnd ReadAssemblySource(TextLineReader& in, SourceReplay& replay) {
    ReplayEnd end = replayLines([&in](std::string& line) { return in.next(line); }, replay);
    // replayLines reports Finished whenever no further line comes, even after a read failure.
    // Changing the result before purgeAfter keeps a partly read program from being purged.
    if (end == ReplayEnd::Finished && in.error()) end = ReplayEnd::ReadFailed;
    return purgeAfter(end, replay);
}

ReplayEnd ReplayAssemblyText(std::string_view text, SourceReplay& replay) {
    std::size_t at = 0;
    const auto next = [&](std::string& line) {
        if (at >= text.size()) return false;
        // Only CR LF ends a line; a lone CR or LF stays in it. 'A\r\nB' gives 'A' and 'B', and a
        // CR LF at the very end adds no empty line.
        std::size_t stop = text.find("\r\n", at);
        if (stop == std::string_view::npos) stop = text.size();
        line.assign(text.substr(at, stop - at));
        // After the last line this may point beyond the text, which the test at the top accepts as
        // the end.
        at = stop + 2;
        return true;
    };
    return purgeAfter(replayLines(next, replay), replay);
}

}  // namespace hc11
