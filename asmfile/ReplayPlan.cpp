// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/ReplayPlan.h"

#include "asmfile/AsciiCase.h"
#include "asmfile/MnemonicLookup.h"
#include "asmfile/SourceLine.h"
#include "entry/Palette.h"
#include "machine/InstructionSet.h"
#include "numtext/NumberText.h"

namespace hc11 {

namespace {

// Turns one source line into an ordered list of palette clicks without making any of them.
// PlanSourceLine splits the line, plans a click for its label, looks up the mnemonic and chooses
// the addressing mode. The option clicks come before the mnemonic button, which enters the
// instruction with them selected.
PaletteClick option(PaletteChoice choice, int index) { return {choice, index, std::nullopt, std::nullopt}; }

// Compared in any case, as the mnemonic itself is: 'COUNT equ 5' defines no address label.
bool isEquate(std::string_view mnemonic) { return AsciiUpper(mnemonic) == InstructionFor(code::EQU).name; }

}  // namespace

SourceLinePlan PlanSourceLine(std::string_view line) {
    SourceLinePlan plan;
    std::vector<PaletteClick>& clicks = plan.clicks;
    const SourceFields fields = SplitSourceLine(line);
    if (fields.comment) {
        clicks.push_back({PaletteChoice::Mnemonic, NumberOf(code::COMMENT), std::nullopt, fields.text.substr(1)});
        return plan;
    }
    // An EQU line gets no label click; its label goes along with the mnemonic click at the end.
    if (!fields.label.empty() && !isEquate(fields.mnemonic)) {
        clicks.push_back({PaletteChoice::Mnemonic, NumberOf(code::LABEL), "0", fields.label});
    }
    if (fields.mnemonic.empty()) return plan;

    const MnemonicMatch match = MnemonicToCode(fields.mnemonic);
    if (match.reg != kRegNone) clicks.push_back(option(PaletteChoice::Register, Palette::RegisterOption(match.reg)));
    // A label before an unknown word has its click already planned, and that click stays.
    if (match.code == kNotAMnemonic) return plan;

    // For ' LDAA COUNT' the clicks are register A, direct mode (a name reads as 0), Use Labels
    // 'Yes', then the button with 'COUNT' preset.
    const AddressingChoice choice = ChooseAddressingMode(ApplyHexPrefix(fields.operand), fields.immediate);
    clicks.push_back(option(PaletteChoice::Mode, NumberOf(choice.mode)));
    std::string operand = choice.operand;
    const bool number = IsNumStr(operand);
    clicks.push_back(option(PaletteChoice::UseLabels, number ? kUseLabelsNo : kUseLabelsYes));
    clicks.push_back({PaletteChoice::Mnemonic, NumberOf(match.code), operand, fields.label});
    return plan;
}

}  // namespace hc11
