// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/PaletteRules.h"

#include "machine/Codes.h"
#include "machine/InstructionSet.h"

namespace hc11 {

namespace {
// Decides button visibility in two steps: RuleOf sorts a mnemonic into a rule, and
// ShownForRegister applies that rule to the chosen register. The answer is yes, no, or no value
// for a button that the register does not govern. OutputsCharacters settles the cell of OUTA apart
// from this, because its rule gives no value. Nothing is stored, so the calls may come in any
// order.
bool accumulator(Register reg) { return reg == kRegA || reg == kRegB; }
bool wordRegister(Register reg) { return reg == kRegD || reg == kRegX || reg == kRegY || reg == kRegSP; }
}  // namespace

RegisterRule RuleOf(MnemonicCode mnemonicCode) {
    switch (mnemonicCode) {
        case code::LDA: case code::STA: case code::ADD: case code::SUB: case code::ADC: case code::SBC:
        case code::ASL: case code::LSL: case code::ROL: case code::CLR: case code::NEG: case code::COM:
        case code::ORA: case code::AND: case code::EOR: case code::INC: case code::DEC: case code::TST:
        case code::CMP: case code::BIT: return RegisterRule::Accumulator;
        case code::LD: case code::ST: case code::IN: case code::DE: case code::CP: return RegisterRule::WordRegister;
        case code::TSX: case code::TXS: case code::TSY: case code::TYS: case code::XGDX: case code::XGDY:
            return RegisterRule::IndexTransfer;
        case code::PSHA: case code::PULA: return RegisterRule::Stack;
        case code::MUL: case code::IDIV: case code::FDIV: return RegisterRule::MultiplyDivide;
        case code::ALSD: case code::LSLD: return RegisterRule::WordShift;
        case code::NOP: case code::START: case code::STOP: return RegisterRule::Always;
        case code::OUTA: return RegisterRule::Output;
        case MnemonicNumbered(28): case MnemonicNumbered(29): return RegisterRule::Never;
        // Codes not listed above, such as the branches, land here and keep their present
        // visibility, so a new mnemonic that depends on the register needs its own case.
        default: return RegisterRule::Unchanged;
    }
}

std::optional<bool> ShownForRegister(MnemonicCode mnemonicCode, Register reg) {
    switch (RuleOf(mnemonicCode)) {
        case RegisterRule::Accumulator: return accumulator(reg);
        case RegisterRule::WordRegister:
            // D is a word register but has no IN or DE: X gives true here, D and A give false.
            if (mnemonicCode == code::IN || mnemonicCode == code::DE) return wordRegister(reg) && reg != kRegD;
            if (mnemonicCode == code::CP) return wordRegister(reg) && reg != kRegSP;
            return wordRegister(reg);
        case RegisterRule::IndexTransfer: return wordRegister(reg);
        // Named by exclusion, so A, B, X and Y pass, and so does kRegNone.
        case RegisterRule::Stack: return reg != kRegD && reg != kRegSP;
        case RegisterRule::MultiplyDivide: return accumulator(reg) || reg == kRegD || reg == kRegX;
        case RegisterRule::WordShift: return reg == kRegD;
        case RegisterRule::Always: return true;
        case RegisterRule::Never: return false;
        case RegisterRule::Output:
        case RegisterRule::Unchanged: return std::nullopt;
    }
    // Every rule returns inside the switch; this line gives a result for a value outside the
    // enumeration.
    return std::nullopt;
}

bool OutputsCharacters(Register reg) { return accumulator(reg); }

}  // namespace hc11
