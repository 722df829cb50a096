// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/OperandQuestions.h"

#include "entry/AnswerText.h"
#include "entry/PaletteHints.h"
#include "entry/QuestionTexts.h"
#include "numtext/NumberText.h"

namespace hc11 {

namespace {
OperandAnswer nothingPicked() { return OperandAnswer{0, std::string(ask::kNothingPicked), -1, false}; }
}  // namespace

OperandQuestions::OperandQuestions(AnswerSource& answers, PickingLoop& picking, const Palette& palette,
                                   ProgramLines& lines, SymbolTables& symbols)
    : answers_(answers), picking_(picking), palette_(palette), lines_(lines), symbols_(symbols) {}

OperandAnswer OperandQuestions::obtainOperand(AddressingMode mode, int width) {
    if (palette_.useLabels()) return pickedSymbol(mode, width);
    if (mode == kModeTarget) return pickedLine();
    if (mode >= kModeImmediate && mode <= kModeIndexedY) return typedNumber(mode);
    return {};
}

OperandAnswer OperandQuestions::typedNumber(AddressingMode mode) {
    const std::string title = std::string(ModeDescription(mode)) + std::string(ask::kModeTitleSuffix);
    const std::string answer = answers_.operand(ask::inputBox(ask::kOperand[static_cast<std::size_t>(mode)], title));
    return OperandAnswer{ReadNumberAnswer(answer), "", -1, false};
}

// Asked even while a file is replayed: a line number in a file means nothing here.
OperandAnswer OperandQuestions::pickedLine() {
    if (lines_.count() == 0) {
        ask::show(answers_.platform(), ask::kNoTargetLine);
        return nothingPicked();
    }
    ListBox& list = lines_.box();
    const int remembered = lines_.selected() >= 0 ? lines_.selected() : lines_.count() - 1;
    list.setListIndex(-1);
    const int picked = picking_.waitForPick(list, ask::kPickTargetLine);
    list.setListIndex(remembered);
    if (picked < 0) return {};  // the application is closing
    return OperandAnswer{picked, "", -1, false};
}

OperandAnswer OperandQuestions::pickedSymbol(AddressingMode mode, int width) {
    const bool addressLabel = mode == kModeTarget;
    if (answers_.loading()) {
        // Resolved by the purges that end the replay; nothing is checked or accessed now.
        return OperandAnswer{0, answers_.presetOperand(), addressLabel ? kLabelPlaceholder : kEquatePlaceholder, true};
    }
    const SymbolTable which = addressLabel ? kAddressLabels : kEquates;
    ListBox& table = symbols_.box(which);
    if (symbols_.rows(which) == 0) {
        ask::show(answers_.platform(), ask::kNoLabels);
        return nothingPicked();
    }
    table.setListIndex(-1);
    const int row = picking_.waitForPick(table, addressLabel ? ask::kPickAddressLabel : ask::kPickEquate);
    if (row < 0) return {};  // the application is closing
    const std::int32_t value =
        addressLabel ? symbols_.labelLine(row) : symbols_.equateValue(row) & (width == 8 ? 0xFF : 0xFFFF);
    // The name as the row begins; the blanks that pad an equate's name are no part of it.
    const std::string name = TrimBlanks(std::string_view(table.list(row)).substr(0, 7));
    return OperandAnswer{value, name, row, false};
}

std::int32_t OperandQuestions::confirmOrigin(std::int32_t value) {
    // A preset answer would only repeat the refused value, so a replay asks the person too.
    // Below 0 there is no room either.
    while (value > ask::kLastOrigin || value < 0) {
        if (answers_.closing()) return 0;
        value = ReadNumberAnswer(answers_.typed(ask::inputBox(ask::kOrigin)));
    }
    return value;
}

}  // namespace hc11
