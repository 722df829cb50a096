#include "asmfile/SourceReplay.h"

#include "asmfile/BusyPointer.h"
#include "asmfile/ReplayPlan.h"
#include "machine/InstructionSet.h"

namespace hc11 {

namespace {

class LoadingFlag {
public:
    explicit LoadingFlag(EntryPresets& presets) : presets_(presets) { presets_.loading = true; }
    ~LoadingFlag() { presets_.loading = false; }
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;

private:
    EntryPresets& presets_;
};

// The table a button's click adds a row to, -1 for none.
int tableFilledBy(int code) {
    if (code == code::LABEL) return kAddressLabels;
    if (code == code::EQU) return kEquates;
    return -1;
}

// Makes one click; false when it was a label or equate that found its table full.
bool makeClick(const PaletteClick& click, SourceReplay& replay) {
    Palette& palette = replay.palette;
    switch (click.control) {
        case PaletteControl::Option1: palette.Option1.click(click.index); return true;
        case PaletteControl::Option2: palette.Option2.click(click.index); return true;
        case PaletteControl::Option4: palette.Option4.click(click.index); return true;
        case PaletteControl::Command2: break;
    }
    if (click.presetOperand) replay.presets.operandText = *click.presetOperand;
    if (click.presetLabel) replay.presets.labelText = *click.presetLabel;
    const int table = tableFilledBy(click.index);
    const bool full = table >= 0 && replay.symbols.rows(table) >= kSymbolTableRows;
    replay.entry.Command2_Click(click.index);
    return !full;
}

ReplayEnd replayLines(TextLineReader& in, SourceReplay& replay) {
    const LoadingFlag loading(replay.presets);
    BusyPointer pointer(replay.window, replay.platform);
    std::string line;
    while (in.next(line)) {
        pointer.step();
        if (replay.closing) return ReplayEnd::Closing;
        for (const PaletteClick& click : PlanSourceLine(line).clicks) {
            if (!makeClick(click, replay)) return ReplayEnd::TableFull;
            if (replay.closing) return ReplayEnd::Closing;
        }
    }
    return in.error() ? ReplayEnd::ReadFailed : ReplayEnd::Finished;
}

}  // namespace

ReplayEnd ReadAssemblySource(TextLineReader& in, SourceReplay& replay) {
    const ReplayEnd end = replayLines(in, replay);
    if (end != ReplayEnd::Finished) return end;
    replay.maintenance.PurgeTable(kAddressLabels);
    replay.maintenance.PurgeTable(kEquates);
    return end;
}

}  // namespace hc11
