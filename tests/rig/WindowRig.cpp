// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/rig/WindowRig.h"

#include "machine/InstructionSet.h"
#include "tests/machinerig/MachineSetup.h"

namespace hc11::test {

// Loads the form once, then offers shortcuts at three levels: palette clicks, lines written
// straight into the list, and instructions or operand fetches handed directly to the executor and
// addressing. Boxes shown while loading are cleared, so a test sees only those it causes itself.
WindowRig::WindowRig() {
    form.Form_Load();
    platform.clearShown();
}

void WindowRig::setReg(Register code, std::int32_t value) { SetShownRegister(machine(), code, value); }

void WindowRig::setFlags(std::string_view letters) { SetFlagLetters(machine(), letters); }

void WindowRig::setRam(int address, int value) { SetShownRam(machine(), address, value); }

void WindowRig::clickPalette(MnemonicCode code, Register reg, AddressingMode mode,
                             std::initializer_list<std::string> answers) {
    parts.palette.Option1.click(Palette::RegisterOption(reg));
    if (mode != kModeNone) parts.palette.Option2.click(NumberOf(mode));
    // Queued before the click, because the button's handler asks for them while it runs.
    platform.answerInputs(answers);
    parts.palette.Command2[static_cast<std::size_t>(code)].click();
}

void WindowRig::addLine(MnemonicCode code, Register reg, AddressingMode mode, std::string_view operandText, int symbol,
                        std::string_view label) {
    parts.lines.WriteInstructionLine(code, reg, mode, label, operandText, symbol);
}

void WindowRig::addCountdownLoop() {
    addLine(code::LDA, kRegA, kModeImmediate, "$03");
    addLine(code::STA, kRegA, kModeExtended, "$0010");
    addLine(code::DEC, kRegA, kModeImmediate);
    addLine(code::CMP, kRegA, kModeImmediate, "$00");
    // $fd is -3, counted in lines from the one after the branch: 5 - 3 = 2, the DEC line.
    addLine(code::BNE, kRegNone, kModeTarget, "$fd");
}

void WindowRig::execute(MnemonicCode code, Register reg, AddressingMode mode, std::int32_t operand,
                        std::string operandText, int symbol) {
    ExecutionRequest request;
    request.code = code;
    request.reg = reg;
    request.mode = mode;
    request.invocation = Invocation::Run;
    request.operand = Operand{operand, std::move(operandText), symbol};
    // Read before mirrorLine() below, so the request carries the palette's state from before this
    // line is mirrored.
    request.shiftRight = parts.palette.shiftRight();
    request.editMode = parts.lines.editMode();
    request.selectedLine = parts.lines.selected();
    request.lineCount = parts.lines.count();
    parts.palette.mirrorLine(reg, mode);
    const Outcome outcome = parts.executor.PerformInstruction(request);
    // kRegNone here, and a negative selectLine below, leave the register and the selection as they
    // are.
    if (outcome.currentRegister != kRegNone) parts.palette.makeCurrentRegister(outcome.currentRegister);
    if (outcome.selectLine >= 0) parts.InstructionList.setListIndex(outcome.selectLine);
}

std::int32_t WindowRig::fetch(bool store, std::int32_t& operand, AddressingMode mode, std::int32_t storeValue,
                              std::string& text, int& symbol, int width) {
    // kNoOperand only marks that the operand must be asked for; the fetch then starts from 0 and
    // `questions` has to be set by the test.
    const bool asking = operand == kNoOperand;
    Operand op{asking ? 0 : operand, text, symbol};
    const Fetched f = parts.addressing.GetOPerand2(store, op, asking ? OperandState::Ask : OperandState::FromLine, mode,
                                                   storeValue, width, questions);
    operand = op.value;
    text = op.text;
    symbol = op.symbol;
    return f.value;
}

}  // namespace hc11::test
