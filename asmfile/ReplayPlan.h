// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What replaying one assembly source line through the palette takes: the clicks, in order,
// with the answers preset for the prompts they raise. The replay loop makes each click.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hc11 {

// What a click chooses on the palette.
enum class PaletteChoice {
    Mnemonic,   // a mnemonic button, by mnemonic code
    Register,   // a register option
    Mode,       // an addressing mode option (index = mode code)
    UseLabels,  // Use Labels?: 0 "Yes", 1 "No"
};

inline constexpr int kUseLabelsYes = 0;
inline constexpr int kUseLabelsNo = 1;

struct PaletteClick {
    PaletteChoice choice;
    int index;  // an option, or for a button its mnemonic code
    // Set before a button click; no value leaves the preset as it was.
    std::optional<std::string> presetOperand;
    std::optional<std::string> presetLabel;
    bool operator==(const PaletteClick&) const = default;
};

struct SourceLinePlan {
    std::vector<PaletteClick> clicks;  // none: the line does nothing
};

// A comment clicks the comment button with its text; a label in column 1 (unless the line
// is an EQU) clicks the label button; a mnemonic selects its register, its addressing mode
// and Use Labels?, then clicks its button with the operand and label preset. A word that is
// not a mnemonic adds no click of its own.
SourceLinePlan PlanSourceLine(std::string_view line);

}  // namespace hc11
