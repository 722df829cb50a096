// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mnemonic palette: one button per mnemonic code and the four option groups that
// fix the register, the addressing mode, the shift direction and whether operands are
// picked from the symbol tables. The options and the branch menus decide each button's
// caption and whether it shows; the palette answers what execution needs of it and
// follows a running line.

#include <array>
#include <functional>

#include "controls/Buttons.h"
#include "controls/Frame.h"
#include "entry/PaletteGrid.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"

namespace hc11 {

// The palette applies its rules when its buttons are read, not at every option click: a run
// mirrors each line's mode and register onto the options, and rebuilding 86 captions and
// visibilities per line would cost more than the line itself.
class Palette : public Settling {
public:
    Palette();
    Palette(const Palette&) = delete;
    Palette& operator=(const Palette&) = delete;

    // --- controls ---
    std::array<CommandButton, kInstructionCount> Command2;
    Frame Frame1{"Frame1"}, Frame2{"Frame2"}, Frame3{"Frame3"}, Frame4{"Frame4"};
    OptionGroup Option1{"Option1", {"A", "B", "D", "X", "Y", "SP"}};
    OptionGroup Option2{"Option2", {"IMM", "DIR", "EXT", "IX", "IY"}};
    OptionGroup Option3{"Option3", {"<-", "->"}};
    OptionGroup Option4{"Option4", {"Yes", "No"}};

    // Every control, in the order a window lists them.
    void forEachControl(const std::function<void(Control&)>& visit);

    // --- what entry and execution read ---
    // A line mirrored but not yet settled onto the options counts already.
    Register currentRegister() const { return mirroredRegister_ != kRegNone ? mirroredRegister_ : currentRegister_; }
    AddressingMode currentMode() const { return mirroredMode_ != kModeNone ? mirroredMode_ : currentMode_; }
    char shiftDirection() const { return shiftDirection_; }
    bool shiftRight() const { return shiftDirection_ == 'r'; }
    bool useLabels() const { return Option4.selected() == 0; }
    BranchSet branchSet() const { return branchSet_; }

    // --- layout ---
    // Every button to its cell; the first of each cell shows, the alternatives wait.
    void LayoutPalette();
    void SetButton(MnemonicCode mnemonicCode, int column, int row, bool visible);

    // --- handlers ---
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Option3_Click(int index);
    // A branch menu: its four buttons fill column 4, rows 5 to 8.
    void mnuMnemonicsBrnch_Click(BranchSet set);

    // A run hides every button, and register choices leave them alone until it ends; then
    // the buttons of the current register, mode and branch set show again.
    void hideForRun();
    void restoreAfterRun();
    bool hiddenForRun() const { return hiddenForRun_; }

    // The register boxes (by register code) whose text turns red for the current register.
    void markCurrentRegisterIn(const std::array<Control*, kRegisterCount>& boxes);

    // Settling: the captions, visibilities and the red register box follow the options.
    void settle() override;
    unsigned long long pendingRevision() const override { return pendingRevision_; }

    // A running line's mode (0-4) and register (A, B or D) become the palette's; other
    // values leave that group alone. The options take them when something reads them: a
    // run mirrors every line, and only the last one before anybody looks can be seen.
    void mirrorLine(Register reg, AddressingMode mode);
    // ABA, TAB and the like: A or B becomes the current register.
    void makeCurrentRegister(Register reg);

    // The register option that selects a register code (A, B, D, X, Y, SP), -1 for none.
    static int RegisterOption(Register reg);

private:
    CommandButton& button(MnemonicCode code) { return Command2[static_cast<std::size_t>(code)]; }
    void recaption(MnemonicCode code);
    void applyRegisterRule();
    void fillOutputCell();
    void markRegister();
    void markPending() {
        pending_ = true;
        ++pendingRevision_;
    }

    Register currentRegister_ = kRegA;
    AddressingMode currentMode_ = kModeImmediate;
    char shiftDirection_ = 'l';
    BranchSet branchSet_ = BranchSet::Bits;
    bool hiddenForRun_ = false;
    bool pending_ = false;
    AddressingMode mirroredMode_ = kModeNone;  // waiting for Option2
    Register mirroredRegister_ = kRegNone;  // waiting for Option1
    bool settling_ = false;
    unsigned long long pendingRevision_ = 0;
    std::array<Control*, kRegisterCount> registerBoxes_{};
};

}  // namespace hc11
