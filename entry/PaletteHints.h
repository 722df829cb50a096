// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status box hints of the palette: a help text for every mnemonic button, the hints of
// the register and mode frames, and the description of each addressing mode (also the
// title of its operand question).

#include <string_view>

#include "machine/Codes.h"

namespace hc11 {

class Palette;
class TextBox;

inline constexpr std::string_view kRegisterFrameHint = "Select an accumulator to operate upon";
inline constexpr std::string_view kModeFrameHint = "Select an operand addressing mode.";

// The button's help text; empty for the codes without a button of their own.
std::string_view HelpText(MnemonicCode mnemonicCode);
// Modes 0-4; empty for any other.
std::string_view ModeDescription(AddressingMode mode);

// Moving the mouse over a button, the register or mode frame or a mode option writes its
// hint into the status box.
void ShowPaletteHintsIn(Palette& palette, TextBox& status);

}  // namespace hc11
