// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/PseudoEntry.h"

#include "entry/AnswerText.h"
#include "entry/QuestionTexts.h"
#include "machine/InstructionSet.h"
#include "numtext/NumberText.h"

namespace hc11 {

namespace {

// Why a typed name cannot be kept by a save; none when it can.
const ask::Notice* refusalOf(std::string_view name) {
    for (const char c : name) {
        if (c == ' ' || c == '\t') return &ask::kNameBlank;
    }
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return &ask::kNameUnkept;  // kMissingCharacter among them
    }
    return nullptr;
}

}  // namespace

PseudoEntry::PseudoEntry(AnswerSource& answers, ProgramLines& lines, SymbolTables& symbols)
    : answers_(answers), lines_(lines), symbols_(symbols) {}

void PseudoEntry::enter(MnemonicCode mnemonicCode) {
    switch (mnemonicCode) {
        case code::LABEL: enterLabel(); break;
        case code::EQU: enterEquate(); break;
        case code::COMMENT:
        case code::START:
        case code::STOP: enterText(mnemonicCode); break;
        default: break;
    }
}

std::optional<std::string> PseudoEntry::askName() {
    std::string name;
    while (name.empty()) {
        if (answers_.closing()) return std::nullopt;
        // An empty preset (an EQU line without a label) is asked of the person.
        const bool preset = answers_.loading() && !TrimBlanks(answers_.presetLabel()).empty();
        name = TrimBlanks(preset ? answers_.presetLabel() : answers_.typed(ask::inputBox(ask::kLabelName)));
        // A preset comes from a source line's label field, which holds none of these.
        if (const ask::Notice* refusal = preset ? nullptr : refusalOf(name)) {
            ask::show(answers_.platform(), *refusal);
            name.clear();
        }
    }
    if (name.size() > static_cast<std::size_t>(ask::kNameLength)) {
        name.resize(static_cast<std::size_t>(ask::kNameLength));
        ask::show(answers_.platform(), ask::kNameCut, name);
    }
    return name;
}

void PseudoEntry::enterLabel() {
    const std::optional<std::string> name = askName();
    if (!name) return;
    const std::optional<int> row = symbols_.addAddressLabel(*name);
    if (!row) return;  // the table is full; it said so
    // The line the label marks is where the writer puts it, whatever the edit mode.
    const int line = lines_.placeOfNextLine();
    const bool written = lines_.writeSwitchOn();
    lines_.WriteInstructionLine(code::LABEL, kRegNone, kModeNone, *name, "", *row);
    if (written) symbols_.setLabelLine(*row, line);
}

void PseudoEntry::enterEquate() {
    const std::optional<std::string> name = askName();
    if (!name) return;
    const std::string answer = answers_.operand(ask::inputBox(ask::kEquateValue, *name));
    const std::int32_t value = ReadNumberAnswer(answer);
    const bool hex = IsHexAnswer(answer);
    const std::optional<int> row = symbols_.addEquate(SymbolTables::EquateRowText(*name, value));
    if (!row) return;  // the table is full; it said so
    const std::string operandText = hex ? "$" + SymbolTables::EquateHexDigits(value) : std::to_string(value);
    lines_.WriteInstructionLine(code::EQU, kRegNone, kModeNone, *name, operandText, *row);
    if (value < ask::kEquateLimit) {
        symbols_.setEquateValue(*row, value);
        symbols_.setEquateHex(*row, hex);
    } else {
        ask::show(answers_.platform(), ask::kEquateTooLarge);
    }
}

void PseudoEntry::enterText(MnemonicCode mnemonicCode) {
    if (!lines_.writeSwitchOn()) return;
    std::string text;
    if (mnemonicCode == code::START) {
        text = kStartLine;
    } else if (mnemonicCode == code::STOP) {
        text = kStopLine;
    } else {
        text = "*" + answers_.label(ask::inputBox(ask::kComment));
    }
    lines_.WriteInstructionLine(mnemonicCode, kRegNone, kModeNone, text, "", -1);
}

}  // namespace hc11
