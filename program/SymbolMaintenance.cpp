// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/SymbolMaintenance.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "numtext/NumberText.h"
#include "platform/Platform.h"
#include "program/InstructionLine.h"

namespace hc11 {

namespace {

constexpr std::string_view kLabelsTitle = "Warning: Address Labels";
constexpr std::string_view kEquatesTitle = "Warning: Equates Labels";

// Equate values are signed: an EQU of -5 must not read back as "not a number" and
// silently become 0.
bool isValueText(std::string_view text) {
    std::string candidate(text);
    return IsSignedNumStr(candidate);
}

MessageBoxRequest plainBox(std::string text) { return messageBox(std::move(text), MsgButtons::OK, MsgIcon::None, ""); }

MessageBoxRequest exclamationBox(std::string text, std::string_view title) {
    return messageBox(std::move(text), MsgButtons::OK, MsgIcon::Exclamation, std::string(title));
}

MessageBoxRequest questionBox(std::string text, std::string_view title) {
    return messageBox(std::move(text), MsgButtons::YesNo, MsgIcon::Question, std::string(title));
}

// The state one maintenance operation works with: the work flags of the table being
// rebuilt and the selection to restore, kept in step with the lines it deletes.
class Pass {
public:
    Pass(ProgramLines& lines, SymbolTables& tables, Platform& platform)
        : lines_(lines), tables_(tables), platform_(platform), selected_(lines.selected()) {}

    void clearFlags() {
        used_.fill(false);
        duplicate_.fill(false);
    }

    void selectLine(int index) { lines_.box().setListIndex(index); }

    // A label line claims the highest row of its name. The next lower row of that name
    // is reported once; a name whose highest row another line already holds is left alone.
    void takeLabelRows(int line, const std::string& name, bool purging) {
        takeRows(kAddressLabels, name, purging, [&](int row) { tables_.setLabelLine(row, line); });
    }

    // As for labels, with the value taken from the EQU line.
    void takeEquateRows(const std::string& lineText, const std::string& name) {
        takeRows(kEquates, name, true, [&](int row) { setEquate(row, name, equateValueOf(lineText, name)); });
    }

    // Without duplicate detection: every row of the name takes the line's value.
    void markEquateRows(const std::string& lineText, const std::string& name) {
        const std::vector<int>& rows = tables_.rowsNamed(kEquates, name);
        if (rows.empty()) return;
        const std::int32_t value = equateValueOf(lineText, name);
        // Rewriting a row's text keeps its name, so the rows of the name stay these.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            used_[static_cast<std::size_t>(*row)] = true;
            setEquate(*row, name, value);
        }
    }

    void deleteUnusedRows(SymbolTable which) {
        const int original = tables_.rows(which);
        int row = 0;
        for (int r = 0; r < original; ++r) {
            if (used_[static_cast<std::size_t>(r)]) {
                ++row;
            } else {
                tables_.removeRow(which, row);
            }
        }
    }

    // Returns true when the user let the line be deleted.
    bool refreshLabelLine(int index) {
        const std::string text = lines_.line(index);
        const std::string name = LineLabelName(text);
        const std::vector<int>& rows = tables_.rowsNamed(kAddressLabels, name);
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            if (tables_.labelLine(*row) == index) {
                lines_.rewriteLine(index, code::LABEL, LineRegister(text), LineMode(text), name, LineOperandName(text), *row);
                return false;
            }
        }
        const MsgAnswer answer = platform_.showMessage(questionBox(
            "Label psuedo instruction line[" + SignedDecimal(index + 1) + "]\nWarning: Label Not found in table: " +
                name + "\n Probably purged.",
            "You should delete label from code?"));
        if (answer != MsgAnswer::Yes) return false;
        deleteLine(index);
        return true;
    }

    void refreshBranch(int index, bool fromLast) {
        const std::string text = lines_.line(index);
        const std::string name = LineOperandName(text);
        const int row = findRow(kAddressLabels, name, fromLast);
        if (row < 0) {
            // A numeric target names no row either, so it gets the same note.
            platform_.showMessage(plainBox("Label Not found :" + name));
            return;
        }
        lines_.rewriteLine(index, LineCode(text), kRegNone, kModeTarget, "", name, row);
    }

    void rewriteEquLine(int index, const std::string& name, int row) {
        const std::int32_t value = tables_.equateValue(row);
        const std::string operand =
            tables_.equateHex(row) ? "$" + SymbolTables::EquateHexDigits(value) : std::to_string(value);
        lines_.rewriteLine(index, code::EQU, kRegNone, kModeNone, name, operand, row);
    }

    void refreshEquLine(int index) {
        const std::string name = LineLabelName(lines_.line(index));
        const int row = findRow(kEquates, name, false);
        if (row < 0) {
            platform_.showMessage(
                plainBox("Unkown error: Equates Not found but this is a equates instruction :" + name));
            return;
        }
        rewriteEquLine(index, name, row);
    }

    // The last EQU line of a name keeps its row; any earlier one is offered for deletion.
    void purgeEquLine(int index) {
        const std::string name = LineLabelName(lines_.line(index));
        int row = findRow(kEquates, name, true);
        if (row >= 0) {
            auto& used = used_[static_cast<std::size_t>(row)];
            if (used) {
                duplicate_[static_cast<std::size_t>(row)] = true;
                row = -1;
            } else {
                used = true;
            }
        }
        if (row >= 0) {
            rewriteEquLine(index, name, row);
            return;
        }
        const MsgAnswer answer = platform_.showMessage(questionBox(
            "Equates instruction line[" + SignedDecimal(index + 1) + "]\nWarning: Label Not found in table: " +
                name + "\n Probably purged.",
            "Delete equates staement from code?"));
        if (answer == MsgAnswer::Yes) deleteLine(index);
    }

    void refreshOperand(int index, bool fromLast) {
        const std::string text = lines_.line(index);
        // Without its index suffix, so "CNT,X" matches CNT; the writer adds the suffix back.
        const std::string name = LineOperandName(text);
        if (name.empty() || isValueText(name)) return;
        const int row = findRow(kEquates, name, fromLast);
        if (row < 0) {
            platform_.showMessage(plainBox("Operand Label Not found :" + name));
            return;
        }
        lines_.rewriteLine(index, LineCode(text), LineRegister(text), LineMode(text), "", name, row);
    }

    void restoreSelection() {
        int index = selected_;
        if (index >= lines_.count()) index = lines_.count() - 1;
        selectLine(index < 0 ? -1 : index);
    }

private:
    template <typename Take>
    void takeRows(SymbolTable which, const std::string& name, bool purging, Take take) {
        bool taken = false;
        // Taking a row rewrites its line or value, never its name: the rows of the name
        // stay these.
        const std::vector<int>& rows = tables_.rowsNamed(which, name);
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            const int row = *it;
            const auto r = static_cast<std::size_t>(row);
            if (taken) {
                if (!duplicate_[r]) {
                    if (purging) tables_.box(which).setListIndex(row);
                    platform_.showMessage(duplicateBox(which, name, purging));
                    duplicate_[r] = true;
                }
                return;
            }
            if (used_[r]) {
                duplicate_[r] = true;
                return;
            }
            used_[r] = true;
            take(row);
            taken = true;
        }
    }

    static MessageBoxRequest duplicateBox(SymbolTable which, const std::string& name, bool purging) {
        if (which == kEquates) {
            return exclamationBox("Duplicate label in equates table: " + name +
                                      "\nEquates deleted from instructions will be deleted."
                                      "\nOtherwise higher table entries will be deleted",
                                  kEquatesTitle);
        }
        return exclamationBox("Duplicate label in labels table: " + name +
                                  (purging ? "\n Higher table entries will be deleted."
                                           : "\nHigher table entries will be deleted"),
                              kLabelsTitle);
    }

    // The value an EQU line gives: the six characters from column 17; "$" text is
    // hexadecimal. Text that is no number is reported and counts as 0.
    std::int32_t equateValueOf(const std::string& lineText, const std::string& name) {
        const std::string text = lineText.size() > 16 ? TrimBlanks(std::string_view(lineText).substr(16, 6)) : "";
        if (!isValueText(text)) {
            platform_.showMessage(plainBox("Equates values must be numbers (Using 0):" + name));
            return 0;
        }
        return ConvertNumberText(ApplyHexPrefix(text)).value_or(0);
    }

    void setEquate(int row, const std::string& name, std::int32_t value) {
        tables_.setEquateValue(row, value);
        tables_.rebuildEquateText(row, name);
    }

    int findRow(SymbolTable which, const std::string& name, bool fromLast) const {
        const std::vector<int>& rows = tables_.rowsNamed(which, name);
        if (rows.empty()) return -1;
        return fromLast ? rows.back() : rows.front();
    }

    // Line and label line entries after the deleted line move up, and so does the
    // selection to restore.
    void deleteLine(int index) {
        lines_.removeLine(index);
        for (int row = 0; row < tables_.rows(kAddressLabels); ++row) {
            const int line = tables_.labelLine(row);
            if (line > index) tables_.setLabelLine(row, line - 1);
        }
        if (selected_ > index) --selected_;
    }

    ProgramLines& lines_;
    SymbolTables& tables_;
    Platform& platform_;
    int selected_;
    std::array<bool, kSymbolTableRows> used_{};
    std::array<bool, kSymbolTableRows> duplicate_{};
};

}  // namespace

SymbolMaintenance::SymbolMaintenance(ProgramLines& lines, SymbolTables& tables, Platform& platform)
    : lines_(lines), tables_(tables), platform_(platform) {}

void SymbolMaintenance::RecalcTables(bool addressLabels, bool equates) {
    if (addressLabels) RecalcAddressLabels();
    if (equates) RecalcEquates();
}

void SymbolMaintenance::RecalcAddressLabels() {
    Pass pass(lines_, tables_, platform_);
    pass.clearFlags();
    for (int i = lines_.count() - 1; i >= 0; --i) {
        pass.selectLine(i);
        const std::string& text = lines_.line(i);
        if (LineCode(text) == code::LABEL) pass.takeLabelRows(i, LineLabelName(text), false);
    }
    pass.deleteUnusedRows(kAddressLabels);
    for (int i = 0; i < lines_.count();) {
        pass.selectLine(i);
        const MnemonicCode code = LineCode(lines_.line(i));
        if (code == code::LABEL) {
            // The next line has moved into this place.
            if (pass.refreshLabelLine(i)) continue;
        } else if (TakesTargetLine(code)) {
            pass.refreshBranch(i, false);
        }
        ++i;
    }
    pass.restoreSelection();
}

void SymbolMaintenance::RecalcEquates() {
    Pass pass(lines_, tables_, platform_);
    pass.clearFlags();
    for (int i = lines_.count() - 1; i >= 0; --i) {
        const std::string& text = lines_.line(i);
        if (LineCode(text) == code::EQU) pass.markEquateRows(text, LineLabelName(text));
    }
    pass.deleteUnusedRows(kEquates);
    for (int i = 0; i < lines_.count(); ++i) {
        const MnemonicCode code = LineCode(lines_.line(i));
        if (code == code::EQU) {
            pass.refreshEquLine(i);
        } else if (TakesEquateOperand(code)) {
            pass.refreshOperand(i, false);
        }
    }
    pass.restoreSelection();
}

void SymbolMaintenance::PurgeTable(SymbolTable which) {
    if (which != kAddressLabels && which != kEquates) return;
    Pass pass(lines_, tables_, platform_);
    pass.clearFlags();
    for (int i = lines_.count() - 1; i >= 0; --i) {
        const std::string& text = lines_.line(i);
        const MnemonicCode code = LineCode(text);
        if (which == kAddressLabels && code == code::LABEL) {
            pass.takeLabelRows(i, LineLabelName(text), true);
        } else if (which == kEquates && code == code::EQU) {
            pass.takeEquateRows(text, LineLabelName(text));
        }
    }
    pass.deleteUnusedRows(which);

    // Backwards, so a deleted line leaves the lines still to visit where they were.
    pass.clearFlags();
    for (int i = lines_.count() - 1; i >= 0; --i) {
        const MnemonicCode code = LineCode(lines_.line(i));
        if (which == kAddressLabels) {
            if (code == code::LABEL) {
                pass.refreshLabelLine(i);
            } else if (TakesTargetLine(code)) {
                pass.refreshBranch(i, true);
            }
        } else {
            if (code == code::EQU) {
                pass.purgeEquLine(i);
            } else if (TakesEquateOperand(code)) {
                pass.refreshOperand(i, true);
            }
        }
    }
    pass.restoreSelection();
}

}  // namespace hc11
