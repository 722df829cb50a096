// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/ProducedLineNotes.h"

#include "asmfile/LoadReportMessages.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "numtext/NumberText.h"
#include "program/InstructionLine.h"

namespace hc11 {

namespace {

// Checks one produced instruction line against the symbol tables and returns at most one message
// about it. NoteNamesAfterPurges takes the name from the line's operand and compares it with the
// row whose index the line carries. Only when the two disagree is the other table searched, to
// word the message. An equate that does resolve in a direct-mode line is then checked for its
// value.
constexpr std::int32_t kLastDirectAddress = 0xFF;

bool hasRowNamed(const SymbolTables& tables, SymbolTable which, const std::string& name) {
    for (int row = 0; row < tables.rows(which); ++row) {
        if (tables.rowName(which, row) == name) return true;
    }
    return false;
}

// The operand as the line holds it, without its index suffix.
std::string writtenOperand(std::string_view line) {
    std::string written = TrimBlanks(LineOperandText(line));
    const AddressingMode mode = LineMode(line);
    // Without a comma, find gives npos and substr keeps the whole operand.
    if (mode == kModeIndexedX || mode == kModeIndexedY) written = written.substr(0, written.find(','));
    return written;
}

}  // namespace

std::vector<std::string> NoteNamesAfterPurges(std::string_view line, const SymbolTables& tables) {
    const MnemonicCode code = LineCode(line);
    const bool label = TakesTargetLine(code);
    if (!label && !TakesEquateOperand(code)) return {};
    std::string name = LineOperandName(line);
    // Numbers are written with their "$".
    if (name.empty() || name.starts_with('$') || IsNumStr(name)) return {};

    const SymbolTable which = label ? kAddressLabels : kEquates;
    const int row = LineSymbolIndex(line);
    // The range test comes first, so rowName is not asked for a row outside the table. An index in
    // range counts only if that row has the operand's name.
    if (row < 0 || row >= tables.rows(which) || tables.rowName(which, row) != name) {
        const std::string written = writtenOperand(line);
        const std::string shown = written == name ? name : load_message::ReadAs(written, name);
        const bool inOther = hasRowNamed(tables, label ? kEquates : kAddressLabels, name);
        return {label ? load_message::NoLabelRow(shown, inOther) : load_message::NoEquateRow(shown, inOther)};
    }
    if (label || LineMode(line) != kModeDirect) return {};
    const std::int32_t value = tables.equateValue(row);
    // The order matters: a value above both limits gets only this message. The next test lets 255
    // through and reports 256.
    if (value > kLastAddress) return {load_message::NamedAddressBeyondRam(name, value)};
    if (value > kLastDirectAddress) return {load_message::NamedAddressNotDirect(name, value)};
    return {};
}

}  // namespace hc11
