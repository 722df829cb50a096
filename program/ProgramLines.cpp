// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ProgramLines.h"

#include "machine/Codes.h"
#include "numtext/NumberText.h"
#include "program/InstructionLine.h"

namespace hc11 {

RunStep RunStepOf(MnemonicCode code, Family family) {
    if (code == code::STOP) return RunStep::Stop;
    if (code == code::COMMENT || code == code::LABEL || code == code::START) return RunStep::Text;
    if (family == Family::Branch || family == Family::Jump) return RunStep::Moves;
    return RunStep::Next;
}

ProgramLines::ProgramLines(ListBox& list, MenuItem& writeSwitch) : list_(list), writeSwitch_(writeSwitch) {
    for (int i = 0; i < list_.listCount(); ++i) cache_.insert(cache_.size(), nullptr);
    list_.itemsChanged.connect([this](const ListChange& change) { followListChange(change); });
}

void ProgramLines::followListChange(const ListChange& change) {
    ++revision_;
    const auto at = static_cast<std::size_t>(change.index < 0 ? 0 : change.index);
    switch (change.kind) {
        case ListChange::Kind::Inserted:
            cache_.insert(at, nullptr);
            decode(static_cast<int>(at));
            break;
        case ListChange::Kind::Removed:
            decodedLines_.give(cache_[at]);
            cache_.erase(at);
            break;
        case ListChange::Kind::Replaced:
            decode(static_cast<int>(at));
            break;
        case ListChange::Kind::Cleared:
            forgetDecoding();
            cache_.clear();
            break;
    }
}

void ProgramLines::forgetDecoding() {
    for (std::size_t i = 0; i < cache_.size(); ++i) {
        decodedLines_.give(cache_[i]);
        cache_[i] = nullptr;
    }
}

void ProgramLines::setWriteSwitch(bool on) {
    writeSwitch_.setCaption(std::string(on ? kWriteSwitchOnCaption : kWriteSwitchOffCaption));
}

void ProgramLines::WriteInstructionLine(MnemonicCode mnemonicCode, Register reg, AddressingMode mode,
                                        std::string_view label, std::string_view operandText, int symbolIndex) {
    if (!writeSwitchOn()) return;
    const std::string text = FormatInstructionLine(mnemonicCode, reg, mode, label, operandText, symbolIndex);
    const int selected = list_.listIndex();
    const bool placeAtSelection = list_.listCount() > 0 && selected >= 0;
    if (editMode_ == EditMode::Insert && placeAtSelection) {
        // The new line goes before the selected one, which stays selected.
        list_.addItem(text, selected);
        list_.setListIndex(selected + 1);
    } else if (editMode_ == EditMode::Overwrite && placeAtSelection) {
        list_.setList(selected, text);
        if (selected < list_.listCount() - 1) list_.setListIndex(selected + 1);
    } else {
        list_.addItem(text);
        list_.setListIndex(list_.listCount() - 1);
    }
    modified_ = true;
}

void ProgramLines::rewriteLine(int index, MnemonicCode mnemonicCode, Register reg, AddressingMode mode,
                               std::string_view label, std::string_view operandText, int symbolIndex) {
    const EditMode saved = editMode_;
    editMode_ = EditMode::Overwrite;
    list_.setListIndex(index);
    WriteInstructionLine(mnemonicCode, reg, mode, label, operandText, symbolIndex);
    editMode_ = saved;
}

std::optional<MnemonicCode> ProgramLines::deleteSelectedLine() {
    const int index = list_.listIndex();
    if (index < 0 || index >= list_.listCount()) return std::nullopt;
    const MnemonicCode removedCode = LineCode(list_.list(index));
    list_.removeItem(index);
    if (list_.listCount() > 0) list_.setListIndex(index < list_.listCount() ? index : list_.listCount() - 1);
    return removedCode;
}

const DecodedLine& ProgramLines::decode(int index) {
    DecodedLine*& slot = cache_[static_cast<std::size_t>(index)];
    if (!slot) slot = decodedLines_.take();
    DecodedLine& line = *slot;
    const std::string& text = list_.list(index);
    LineFields& f = line.fields;
    f.code = LineCode(text);
    f.mode = LineMode(text);
    f.reg = LineRegister(text);
    f.symbol = LineSymbolIndex(text);
    const std::string operand = LineOperandText(text);
    f.operandText = TrimBlanks(operand);
    f.operandValue = LineOperandValue(operand);
    // A line that names a symbol runs with the symbol's value, not its number.
    line.operation = DecodeLine(f.code, f.reg, f.mode, f.symbol == -1 ? f.operandValue : 0, f.symbol, symbols_);
    line.step = RunStepOf(f.code, line.operation.instruction->family);
    line.symbolsRevision = symbols_ ? symbols_->revision() : 0;
    return line;
}

}  // namespace hc11
