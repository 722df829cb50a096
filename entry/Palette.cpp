// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/Palette.h"

#include <string>
#include <utility>
#include <vector>

#include "controls/StandardColours.h"
#include "entry/PaletteCaptions.h"
#include "entry/PaletteRules.h"

namespace hc11 {

namespace {
// Turns the chosen register, mode, shift direction and branch set into button captions, visibility
// and the red register box. Clicks and mirrorLine() only change members and mark them pending;
// settle() does the visible work when a control tied to the palette is read. It applies the branch
// set before the register rule, whose last step depends on it. hideForRun() and restoreAfterRun()
// change the buttons directly.
std::vector<MnemonicCode> buttonsWhere(bool (*follows)(MnemonicCode code)) {
    std::vector<MnemonicCode> codes;
    for (const MnemonicCode code : kAllMnemonicCodes) {
        if (follows(code)) codes.push_back(code);
    }
    return codes;
}
// The buttons whose caption follows the mode: the accumulator or a memory byte.
const std::vector<MnemonicCode>& modeFollowers() {
    static const std::vector<MnemonicCode> codes =
        buttonsWhere([](MnemonicCode code) { return InstructionFor(code).operand == OperandKind::Modify; });
    return codes;
}
// The buttons whose caption follows the shift direction.
const std::vector<MnemonicCode>& directionFollowers() {
    static const std::vector<MnemonicCode> codes = buttonsWhere([](MnemonicCode code) {
        return InstructionFor(code).family == Family::Shift || RuleOf(code) == RegisterRule::WordShift;
    });
    return codes;
}
}  // namespace

Palette::Palette() {
    for (const MnemonicCode code : kAllMnemonicCodes) {
        button(code).setName("Command2(" + std::to_string(NumberOf(code)) + ")");
        button(code).setCaption(std::string(InitialCaption(code)));
        button(code).settleThrough(this);
    }
    // The option marks follow a mirrored line when read, as the buttons follow the options.
    for (OptionGroup* group : {&Option1, &Option2}) {
        for (int i = 0; i < group->count(); ++i) (*group)[i].settleThrough(this);
    }
    Option1.onClick = [this](int i) { Option1_Click(i); };
    Option2.onClick = [this](int i) { Option2_Click(i); };
    Option3.onClick = [this](int i) { Option3_Click(i); };
}

void Palette::forEachControl(const std::function<void(Control&)>& visit) {
    for (Frame* frame : {&Frame1, &Frame2, &Frame3, &Frame4}) visit(*frame);
    for (OptionGroup* group : {&Option1, &Option2, &Option3, &Option4}) {
        for (int i = 0; i < group->count(); ++i) visit((*group)[i]);
    }
    for (CommandButton& b : Command2) visit(b);
}

// The options skip one register number between D and X, so X, Y and SP sit one place below theirs:
// X is number 4 but option 3. Option1_Click() makes the opposite step, and the two must agree.
int Palette::RegisterOption(Register reg) {
    switch (reg) {
        case kRegA: case kRegB: case kRegD: return NumberOf(reg);
        case kRegX: case kRegY: case kRegSP: return NumberOf(reg) - 1;
        default: return -1;
    }
}

void Palette::SetButton(MnemonicCode mnemonicCode, int column, int row, bool visible) {
    CommandButton& b = button(mnemonicCode);
    b.setGeometry(Geometry{kGridLeft + kColumnPitch * column, kGridTop + kRowPitch * row, kButtonWidth, kButtonHeight});
    b.setVisible(visible);
}

void Palette::LayoutPalette() {
    for (const MnemonicCode code : kAllMnemonicCodes) {
        const PaletteCell& cell = CellOf(code);
        SetButton(code, cell.column, cell.row, cell.shownFirst);
    }
    // The cells shown first in column 4, rows 5 to 8, are BSET, BCLR, BRSET and BRCLR, so the
    // stored set must be Bits or the next settle() would swap them for another four.
    branchSet_ = BranchSet::Bits;
}

void Palette::recaption(MnemonicCode code) {
    const std::optional<std::string>& caption = CachedCaption(code, currentRegister_, currentMode_, shiftDirection_);
    if (caption && button(code).caption() != *caption) button(code).setCaption(*caption);
}

void Palette::applyRegisterRule() {
    for (const MnemonicCode code : kAllMnemonicCodes) {
        recaption(code);
        if (const auto shown = ShownForRegister(code, currentRegister_)) button(code).setVisible(*shown);
    }
    // Must come after the branch set is applied, as in settle() and restoreAfterRun(), since it
    // recognises the Minus Plus set by whether BEQ is visible.
    fillOutputCell();
}

void Palette::fillOutputCell() {
    // The last cell of the Minus Plus set holds OUTA for an accumulator and FCB for the
    // other registers; with another set there, FCB goes.
    if (button(code::BEQ).visible()) {
        const bool characters = OutputsCharacters(currentRegister_);
        button(code::OUTA).setVisible(characters);
        button(code::FCB).setVisible(!characters);
    } else {
        // OUTA belongs to the Minus Plus set and disappears with it, but FCB is in none of the
        // sets, so the branch set loop would not hide it.
        button(code::FCB).setVisible(false);
    }
}

// Keeps plain pointers, so the boxes must live as long as the palette uses them; a null entry
// means that register has no box. No colour is set here: markRegister() does that at the next
// settle() with something pending.
void Palette::markCurrentRegisterIn(const std::array<Control*, kRegisterCount>& boxes) {
    registerBoxes_ = boxes;
    for (Control* box : registerBoxes_) {
        if (box) box->settleThrough(this);
    }
}

void Palette::markRegister() {
    for (const Register reg : kAllRegisters) {
        if (Control* box = registerBoxes_[IndexOf(reg)]) {
            box->setForeColour(reg == currentRegister_ ? colour::kRed : kDefaultColour);
        }
    }
}

void Palette::settle() {
    // Reading a control in here can lead back to settle(), so the second test stops the recursion.
    if (!pending_ || settling_) return;
    settling_ = true;
    pending_ = false;
    // The mirrored line first: its option clicks are what the rules below follow.
    const AddressingMode mode = std::exchange(mirroredMode_, kModeNone);
    const Register reg = std::exchange(mirroredRegister_, kRegNone);
    if (mode != kModeNone) Option2.select(NumberOf(mode));
    if (reg != kRegNone) Option1.select(RegisterOption(reg));
    markRegister();
    // During a run the options and the red box still follow the lines, but the buttons stay
    // hidden; restoreAfterRun() brings them up to date.
    if (!hiddenForRun_) {
        // Each rule leaves alone the buttons the others decide, so applying them all gives
        // what applying them one click at a time gives.
        for (const MnemonicCode code : kAllMnemonicCodes) {
            if (InABranchSet(code)) button(code).setVisible(InBranchSet(branchSet_, code));
        }
        applyRegisterRule();
        for (MnemonicCode code : modeFollowers()) recaption(code);
        for (MnemonicCode code : directionFollowers()) recaption(code);
    }
    settling_ = false;
}

void Palette::Option1_Click(int index) {
    mirroredRegister_ = kRegNone;  // a click is newer than any line mirrored before it
    currentRegister_ = RegisterNumbered(index < 3 ? index : index + 1);
    markPending();
}

void Palette::Option2_Click(int index) {
    mirroredMode_ = kModeNone;
    currentMode_ = ModeNumbered(index);
    markPending();
}

void Palette::Option3_Click(int index) {
    shiftDirection_ = index == 0 ? 'l' : 'r';
    markPending();
}

void Palette::mnuMnemonicsBrnch_Click(BranchSet set) {
    branchSet_ = set;
    markPending();
}

void Palette::hideForRun() {
    hiddenForRun_ = true;
    for (CommandButton& b : Command2) b.setVisible(false);
}

void Palette::restoreAfterRun() {
    hiddenForRun_ = false;
    for (const MnemonicCode code : kAllMnemonicCodes) {
        // The chosen set overrides the designed layout: with Signed chosen, BLT shows although its
        // cell starts hidden, and BSET stays hidden although its cell starts shown.
        button(code).setVisible(InABranchSet(code) ? InBranchSet(branchSet_, code) : CellOf(code).shownFirst);
    }
    applyRegisterRule();
}

// Each call overwrites only what it accepts, so the waiting mode and register can come from
// different lines: B with immediate, then X with direct, leaves B and direct. A line with neither
// marks nothing pending.
void Palette::mirrorLine(Register reg, AddressingMode mode) {
    const bool takesMode = IsModeOption(mode);
    const bool takesRegister = reg == kRegA || reg == kRegB || reg == kRegD;
    if (!takesMode && !takesRegister) return;
    if (takesMode) mirroredMode_ = mode;
    if (takesRegister) mirroredRegister_ = reg;
    markPending();
}

void Palette::makeCurrentRegister(Register reg) {
    if (reg != kRegA && reg != kRegB) return;
    mirroredRegister_ = reg;
    markPending();
}

}  // namespace hc11
