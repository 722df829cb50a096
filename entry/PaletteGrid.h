// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the mnemonic buttons stand: a grid of 6 columns and 9 rows over the palette area,
// one cell per button, several buttons sharing a cell where the option groups or the
// branch menus choose between them; and the five branch sets of column 4.

#include <array>
#include <string_view>

#include "machine/InstructionSet.h"

namespace hc11 {

struct PaletteCell {
    int column;      // 0-5
    int row;         // 0-8
    bool shownFirst;  // what the cell shows after the layout; the others wait for an option or a menu
};

// Pixels. The grid sits inside the palette area over Tabbed1 (360, 0, 281 x 193), centred.
inline constexpr int kButtonWidth = 37;
inline constexpr int kButtonHeight = 18;
inline constexpr int kColumnPitch = 39;
inline constexpr int kRowPitch = 21;
inline constexpr int kGridLeft = 384;
inline constexpr int kGridTop = 3;

const PaletteCell& CellOf(MnemonicCode mnemonicCode);

// The branch sets that fill column 4, rows 5 to 8.
enum class BranchSet { Unsigned, Signed, CarryOverflow, MinusPlus, Bits };
inline constexpr int kBranchSetCount = 5;

struct BranchSetRow {
    BranchSet set;
    std::string_view menuItem;  // the Mnemonics menu item that chooses it
    std::array<MnemonicCode, 4> codes;  // rows 5 to 8
};

extern const std::array<BranchSetRow, kBranchSetCount> kBranchSets;

const BranchSetRow& BranchSetOf(BranchSet set);
// The buttons of any branch set.
bool InABranchSet(MnemonicCode mnemonicCode);
bool InBranchSet(BranchSet set, MnemonicCode mnemonicCode);

}  // namespace hc11
