// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program: the lines of the list box InstructionList, where new lines go (edit mode),
// whether they are written at all (the write switch, held as a menu caption), the
// modified flag, and each line decoded: its fields and its instruction, cached until the
// line changes or, for a line that names a symbol, until the symbol tables change.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/GapVector.h"
#include "controls/ListBox.h"
#include "controls/MenuItem.h"
#include "machine/DecodedOperation.h"
#include "machine/EditMode.h"
#include "machine/RecordedLine.h"
#include "machine/SymbolLookup.h"
#include "program/LinePool.h"

namespace hc11 {

inline constexpr std::string_view kWriteSwitchOnCaption = "Don't write instructions";
inline constexpr std::string_view kWriteSwitchOffCaption = "Write instructions";

// What the run controller reads from a line.
struct LineFields {
    MnemonicCode code = code::LDA;
    AddressingMode mode = kModeNone;
    Register reg = kRegNone;
    int symbol = -1;
    std::string operandText;  // the line's operand text, blanks trimmed
    int operandValue = 0;     // the hexadecimal number after the "$"
};

// How a run takes a line: it executes it and goes on to the next line, executes it and
// leaves the next line to it (a branch or a jump), or passes over a text line (a comment, a
// label, START; STOP, which also ends the run).
enum class RunStep : std::uint8_t { Next, Moves, Text, Stop };
RunStep RunStepOf(MnemonicCode code, Family family);

// A line as a run executes it.
struct DecodedLine {
    LineFields fields;
    DecodedOperation operation;  // the operand resolved through the tables ahead when it can be
    RunStep step = RunStep::Next;
    std::uint64_t symbolsRevision = 0;
};

class ProgramLines {
public:
    ProgramLines(ListBox& list, MenuItem& writeSwitch);
    // The tables a line's symbol is resolved through when the line is decoded; without them a
    // symbol is resolved at each execution.
    void attachSymbols(const SymbolLookup& symbols) {
        symbols_ = &symbols;
        ++revision_;
        forgetDecoding();
    }
    ProgramLines(const ProgramLines&) = delete;
    ProgramLines& operator=(const ProgramLines&) = delete;

    ListBox& box() { return list_; }
    const ListBox& box() const { return list_; }
    int count() const { return list_.listCount(); }
    int selected() const { return list_.listIndex(); }
    const std::string& line(int index) const { return list_.list(index); }

    EditMode editMode() const { return editMode_; }
    void setEditMode(EditMode mode) { editMode_ = mode; }

    bool writeSwitchOn() const { return writeSwitch_.caption() == kWriteSwitchOnCaption; }
    void setWriteSwitch(bool on);
    void toggleWriteSwitch() { setWriteSwitch(!writeSwitchOn()); }

    bool modified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    // Formats a line and places it by the edit mode; nothing while the write switch is off.
    void WriteInstructionLine(MnemonicCode mnemonicCode, Register reg, AddressingMode mode, std::string_view label,
                              std::string_view operandText, int symbolIndex);
    void WriteInstructionLine(const RecordedLine& line) {
        WriteInstructionLine(line.code, line.reg, line.mode, line.label, line.operandText, line.symbol);
    }
    // Where WriteInstructionLine puts the next line: before or over the selected line, or at
    // the end.
    int placeOfNextLine() const {
        const bool atSelection = editMode_ != EditMode::Append && count() > 0 && selected() >= 0;
        return atSelection ? selected() : count();
    }
    // Writes a line over line `index` (Overwrite mode for the one write), keeping the edit mode.
    void rewriteLine(int index, MnemonicCode mnemonicCode, Register reg, AddressingMode mode, std::string_view label,
                     std::string_view operandText, int symbolIndex);

    // Removes the selected line and selects the one that took its place (or the new last
    // line). Returns the removed line's mnemonic code, or no value when nothing was selected.
    std::optional<MnemonicCode> deleteSelectedLine();
    // Removes line `index`; the selection is left to the list box.
    void removeLine(int index) { list_.removeItem(index); }
    void removeAllLines() { list_.clear(); }

    // Moves on whenever a line is added, removed or rewritten, or the tables are attached:
    // what is compiled from the lines compares it.
    std::uint64_t revision() const { return revision_; }
    // The tables the lines' symbols resolve through; none until attached.
    const SymbolLookup* symbols() const { return symbols_; }

    // The parsed fields of line `index` (a valid index).
    const LineFields& fields(int index) { return decoded(index).fields; }
    // Line `index` (a valid index) decoded.
    const DecodedLine& decoded(int index) {
        const DecodedLine* line = cache_[static_cast<std::size_t>(index)];
        if (line && (line->fields.symbol == -1 || !symbols_ || line->symbolsRevision == symbols_->revision()))
            return *line;
        return decode(index);
    }

private:
    void followListChange(const ListChange& change);
    const DecodedLine& decode(int index);
    void forgetDecoding();

    ListBox& list_;
    MenuItem& writeSwitch_;
    EditMode editMode_ = EditMode::Append;
    bool modified_ = false;
    const SymbolLookup* symbols_ = nullptr;
    std::uint64_t revision_ = 0;
    LinePool<DecodedLine> decodedLines_;
    // One slot per line, kept in step with the lines as they are added and removed; empty
    // until the line is decoded.
    GapVector<DecodedLine*> cache_;
};

}  // namespace hc11
