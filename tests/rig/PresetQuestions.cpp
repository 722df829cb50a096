/*
 * Answers the questions of an entry from the form's presets, with no dialog. An operand is given
 * as text or as a number, depending on whether the palette uses labels. Pseudo instructions go
 * straight into the instruction list; a label or equate first claims its symbol row, because the
 * line written for it carries that row number.
 */
#include "tests/rig/PresetQuestions.h"

#include <string>

#include "numtext/NumberText.h"

namespace hc11::test {

namespace {
constexpr std::size_t kNameLength = 6;
}

// The width is ignored. Text that does not convert to a number is answered as 0.
OperandAnswer PresetQuestions::obtainOperand(int mode, int) {
    const EntryPresets& presets = form_.presets;
    if (!presets.loading) return {};
    if (form_.palette.useLabels()) {
        return OperandAnswer{0, presets.operandText, mode == kModeTarget ? kLabelPlaceholder : kEquatePlaceholder, true};
    }
    // A numeric branch target would have the user pick a line; here the number is the line.
    return OperandAnswer{ConvertNumberText(presets.operandText).value_or(0), "", -1, false};
}

void PresetQuestions::enterPseudoInstruction(int mnemonicCode) {
    InstructionList& lines = form_.lines;
    switch (mnemonicCode) {
        case code::LABEL: enterLabel(); break;
        case code::EQU: enterEquate(); break;
        case code::COMMENT:
            lines.WriteInstructionLine(code::COMMENT, "*" + form_.presets.labelText, "", kModeNone, kRegNone, -1);
            break;
        case code::START:
            lines.WriteInstructionLine(code::START, kStartLine, "", kModeNone, kRegNone, -1);
            break;
        case code::STOP:
            lines.WriteInstructionLine(code::STOP, kStopLine, "", kModeNone, kRegNone, -1);
            break;
        default: break;
    }
}

// A name longer than six characters is cut, and when the symbol table gives no row no line is
// written.
void PresetQuestions::enterLabel() {
    const std::string name = form_.presets.labelText.substr(0, kNameLength);
    const std::optional<int> row = form_.symbols.addAddressLabel(name);
    if (!row) return;
    InstructionList& lines = form_.lines;
    lines.WriteInstructionLine(code::LABEL, name, "", kModeNone, kRegNone, *row);
    // Read after the write, which can move the selection: when appending, the new line is the
    // selected one, otherwise the one before it.
    form_.symbols.setLabelLine(*row, lines.editMode() == EditMode::Append ? lines.selected() : lines.selected() - 1);
}

void PresetQuestions::enterEquate() {
    const std::string name = form_.presets.labelText.substr(0, kNameLength);
    const std::string& answer = form_.presets.operandText;
    // The prefix decides just the notation: "$10" and "16" both give 16, but the first is listed
    // and flagged as hex.
    const bool hex = answer.starts_with('$') || answer.starts_with("&h") || answer.starts_with("&H");
    const std::int32_t value = ConvertNumberText(ApplyHexPrefix(answer)).value_or(0);
    const std::optional<int> row = form_.symbols.addEquate(SymbolTables::EquateRowText(name, value));
    if (!row) return;
    const std::string operand = hex ? "$" + SymbolTables::EquateHexDigits(value) : std::to_string(value);
    form_.lines.WriteInstructionLine(code::EQU, name, operand, kModeNone, kRegNone, *row);
    if (value < 65536) {
        form_.symbols.setEquateValue(*row, value);
        form_.symbols.setEquateHex(*row, hex);
    }
}

EntryQuestions& ReplayQuestions(frmCPU_68HC11& form, PresetQuestions& standIn) {
    if (EntryQuestions* own = form.entry.questions()) return *own;
    form.entry.setQuestions(&standIn);
    return standIn;
}

}  // namespace hc11::test
