// SPDX-License-Identifier: GPL-3.0-or-later
// Data instructions: loads and stores, transfers, arithmetic, logic, shifts, decimal
// adjust, multiply and divide, flag instructions, character output, ORG and FCB.

#include "machine/InstructionExecutor.h"
#include "machine/MachineMessages.h"
#include "platform/Platform.h"

namespace hc11 {

namespace {
// Carries out the data instructions on the machine's registers, flags and RAM. A step brings its
// operand already fetched in value; a method computes the result, sets a register or goes through
// writeBack for a memory byte, and sets the flags. Where the two flag rules differ, realFlags_
// chooses between the taught and the CPU's behaviour. Read-modify-write methods set their flags
// before writeBack, because under the taught rules the store then sets flags of its own on top.
// multiplyDivide alone reports back, returning false when a division was skipped.
bool bit7(std::int32_t v) { return (v & 0x80) != 0; }
bool bit15(std::int32_t v) { return (v & 0x8000) != 0; }
using F = Machine::FlagValue;
}  // namespace

void InstructionExecutor::loadStore(Step& s) {
    const Register reg = s.reg;
    const std::int32_t value = s.value;
    switch (s.code) {
        case code::LDA: {
            machine_.setRegister(reg, value);
            // The flags come from the register read back after the write, so they describe what it
            // now holds. C is not among them and keeps its state through a load.
            const std::int32_t loaded = machine_.reg(reg);
            machine_.setFlagsTo(F{kFlagV, false}, F{kFlagZ, loaded == 0}, F{kFlagN, bit7(loaded)});
            break;
        }
        case code::LD:
            machine_.setRegister(reg, value);
            // Taught, N is left as it was; the CPU takes it from bit 15.
            if (realFlags_) machine_.setFlagsTo(F{kFlagV, false}, F{kFlagZ, value == 0}, F{kFlagN, bit15(value)});
            else machine_.setFlagsTo(F{kFlagV, false}, F{kFlagZ, value == 0});
            break;
        default: {  // STA, ST
            // The rule is settled here, so each store's flags are known where it is inlined.
            const std::int32_t stored = machine_.reg(reg);
            if (!realFlags_) [[likely]] {
                s.state = addressing_.PutOperand(s.operand, s.state, s.mode, stored, s.width, s.request.entry).state;
            } else {
                s.state = addressing_
                              .PutOperand(s.operand, s.state, s.mode, stored, s.width, s.request.entry,
                                          StoreFlags::TopBit)
                              .state;
            }
            break;
        }
    }
}

// Copies between registers, with no memory operand. Only TBA and TAB set flags from the value
// moved; TAP replaces the CCR itself, and the others leave it alone.
void InstructionExecutor::transfer(MnemonicCode code) {
    Machine& m = machine_;
    switch (code) {
        case code::TBA:
        case code::TAB: {
            const Register to = code == code::TBA ? kRegA : kRegB;
            m.setRegister(to, m.reg(code == code::TBA ? kRegB : kRegA));
            m.SetNZ(to);
            // Taught, V is left as it was; the CPU clears it.
            if (realFlags_) m.ClearFlag(kFlagV);
            break;
        }
        case code::TAP: {
            std::int32_t ccr = m.reg(kRegA);
            // The CPU's X can be cleared from A, never set.
            if (realFlags_) ccr &= ~0x40 | m.reg(kRegCCR);
            m.setRegister(kRegCCR, ccr);
            break;
        }
        case code::TPA: m.setRegister(kRegA, m.reg(kRegCCR)); break;
        // SP points at the next free byte, so the index register gets the address one above it,
        // the last byte pushed: SP = $01EF gives X = $01F0. The remainder wraps $FFFF to 0, and
        // TXS and TYS undo this by subtracting one, wrapping 0 to $FFFF.
        case code::TSX: m.setRegister(kRegX, (m.reg(kRegSP) + 1) % 65536); break;
        case code::TSY: m.setRegister(kRegY, (m.reg(kRegSP) + 1) % 65536); break;
        case code::TXS: m.setRegister(kRegSP, m.reg(kRegX) > 0 ? m.reg(kRegX) - 1 : 65535); break;
        case code::TYS: m.setRegister(kRegSP, m.reg(kRegY) > 0 ? m.reg(kRegY) - 1 : 65535); break;
        case code::XGDX:
        case code::XGDY: {
            const Register other = code == code::XGDX ? kRegX : kRegY;
            // D has to be saved first, since the next line overwrites it before the other register
            // takes its old value.
            const std::int32_t d = m.reg(kRegD);
            m.setRegister(kRegD, m.reg(other));
            m.setRegister(other, d);
            break;
        }
        default: break;
    }
}

// Serves ADD, ADC and ABA. ABA ignores the register and value passed in and adds B to A. Example:
// $70 + $20 gives $90, which sets V and N because two values below 128 gave one above 127, while H
// and C stay clear.
void InstructionExecutor::add(MnemonicCode code, Register reg, std::int32_t value) {
    Machine& m = machine_;
    std::int32_t r = m.reg(reg);
    std::int32_t addend = value;
    std::int32_t carryIn = 0;
    if (code == code::ABA) {
        reg = kRegA;
        r = m.reg(kRegA);
        addend = m.reg(kRegB);
    } else if (code == code::ADC && m.isSet(kFlagC)) {
        carryIn = 1;
    }
    // Taught, ADC's carry is added to M before the nibble and overflow tests; the CPU tests
    // the carry out of bit 3 of R + M + C, and the overflow from M as it is.
    const std::int32_t tested = realFlags_ ? addend : addend + carryIn;
    // With R = $00, M = $0F and C set, the CPU's rule adds 0 + 15 + 1 = 16 and sets H. The taught
    // rule tests M + C = $10, whose low nibble is 0, so H is clear.
    const std::int32_t nibbles = realFlags_ ? (r % 16) + (addend % 16) + carryIn : (r % 16) + (tested % 16);
    const std::int32_t sum = r + addend + carryIn;
    const std::int32_t result = sum % 256;
    m.setRegister(reg, result);
    const std::int32_t stored = m.reg(reg);
    m.setFlagsTo(F{kFlagH, nibbles > 15},
                 F{kFlagV, (r >= 128 && tested >= 128 && result < 128) || (r < 128 && tested < 128 && result >= 128)},
                 F{kFlagC, sum > 255}, F{kFlagZ, stored == 0}, F{kFlagN, bit7(stored)});
}

// One subtraction serves the SUB and compare codes, SBC, SBA, CBA and TST, at 8 or 16 bits. The
// switch chooses the two operands, and the result is then stored or dropped by code. TST subtracts
// 0, which leaves N and Z to describe the value and clears V and C.
void InstructionExecutor::subtract(MnemonicCode code, Register reg, std::int32_t value, int width) {
    Machine& m = machine_;
    std::int32_t a = m.reg(reg);
    std::int32_t b = value;
    switch (code) {
        case code::SBA:
        case code::CBA:
            reg = code == code::SBA ? kRegA : kRegNone;
            a = m.reg(kRegA);
            b = m.reg(kRegB);
            width = 8;
            break;
        case code::TST:
            a = reg == kRegNone ? value : m.reg(reg);
            b = 0;
            width = 8;
            break;
        default: break;
    }
    const std::int64_t modulus = std::int64_t{1} << width;
    const std::int32_t topBit = 1 << (width - 1);
    bool forcedCarry = false;
    if (code == code::SBC) {
        b += m.isSet(kFlagC) ? 1 : 0;
        // M + C can reach the modulus, where it no longer fits the width. With A = $10, M = $FF
        // and C set, b becomes 256 and is replaced by 0, so the result is $10; the borrow would
        // then go unseen without forcedCarry.
        if (b >= modulus) {
            b = 0;
            forcedCarry = true;
        }
    }
    std::int64_t d = std::int64_t{a} - b;
    const bool borrow = d < 0 || forcedCarry;
    // Brings a negative difference back into the width: $10 - $20 is -16, which becomes $F0 with
    // the borrow set.
    if (d < 0) d += modulus;
    const auto result = static_cast<std::int32_t>(d);
    // Taught, SBC's overflow test takes M + C; the CPU's takes M.
    const std::int32_t tested = realFlags_ && code == code::SBC ? value : b;
    const bool aTop = (a & topBit) != 0, bTop = (tested & topBit) != 0, rTop = (result & topBit) != 0;
    // The codes not listed here only compare, so their registers stay as they were.
    if (code == code::SUB || code == code::SBC || code == code::SBA) m.setRegister(reg, result);
    m.setFlagsTo(F{kFlagC, borrow}, F{kFlagV, (aTop && !bTop && !rTop) || (!aTop && bTop && rTop)}, F{kFlagN, rTop},
                 F{kFlagZ, result == 0});
}

// Puts the result of a read-modify-write instruction where its value came from: a memory byte when
// the step names no register, otherwise the register. Callers must have set their flags by now.
void InstructionExecutor::writeBack(Step& s, std::int32_t result) {
    if (s.reg == kRegNone) {
        // The operand as the fetch left it: an entry is not asked twice. Taught, the store
        // sets its flags over the instruction's; the CPU keeps the instruction's.
        if (!realFlags_) [[likely]] {
            addressing_.PutOperand(s.operand, s.state, s.mode, result, 8, s.request.entry);
        } else {
            addressing_.PutOperand(s.operand, s.state, s.mode, result, 8, s.request.entry, StoreFlags::None);
        }
    } else {
        machine_.setRegister(s.reg, result);
    }
}

void InstructionExecutor::incrementDecrement(Step& s) {
    Machine& m = machine_;
    const MnemonicCode code = s.code;
    const int width = s.width;
    const Register reg = s.reg;
    const std::int32_t value = s.value;
    // IN and DE wrap at the register's width and touch no flag but Z, so 0 decrements to $FFFF in
    // a 16-bit register.
    if (code == code::IN || code == code::DE) {
        const std::int32_t modulus = width == 16 ? 65536 : 256;
        const std::int32_t result = code == code::IN ? (value + 1) % modulus : (value > 0 ? value - 1 : modulus - 1);
        m.setRegister(reg, result);
        if (reg != kRegSP) m.setFlagTo(kFlagZ, result == 0);  // INS and DES leave the flags
        return;
    }
    const bool increment = code == code::INC;
    const std::int32_t result = increment ? (value + 1) % 256 : (value > 0 ? value - 1 : 255);
    // V marks the step across the sign boundary, $7F to $80 or $80 to $7F. C is left out, so a
    // carry survives INC and DEC.
    m.setFlagsTo(F{kFlagV, increment ? value == 0x7F : value == 0x80}, F{kFlagZ, result == 0},
                 F{kFlagN, bit7(result)});
    writeBack(s, result);
}

void InstructionExecutor::clearNegateComplement(Step& s) {
    Machine& m = machine_;
    const MnemonicCode code = s.code;
    const std::int32_t value = s.value;
    std::int32_t result = 0;
    if (code == code::CLR) {
        m.setFlagsTo(F{kFlagZ, true}, F{kFlagN, false}, F{kFlagV, false}, F{kFlagC, false});
    } else {
        result = ~value & 0xFF;
        // Two's complement is the complement plus one. The remainder matters for 0, where $FF + 1
        // must give 0; $80 negates to itself, the one case that sets V below.
        if (code == code::NEG) result = (result + 1) % 256;
        // Taught, only a memory byte's store sets flags; the CPU sets them for both forms.
        if (realFlags_) {
            const bool negate = code == code::NEG;
            m.setFlagsTo(F{kFlagN, bit7(result)}, F{kFlagZ, result == 0}, F{kFlagV, negate && result == 0x80},
                         F{kFlagC, !negate || result != 0});
        }
    }
    writeBack(s, result);
}

void InstructionExecutor::logic(MnemonicCode code, Register reg, std::int32_t value) {
    Machine& m = machine_;
    const std::int32_t r = m.reg(reg);
    std::int32_t result = 0;
    switch (code) {
        case code::ORA: result = r | value; break;
        case code::EOR: result = r ^ value; break;
        default: result = r & value; break;  // AND, BIT
    }
    result %= 256;
    // BIT computes the same AND but only sets flags. C is untouched by the whole group.
    if (code != code::BIT) m.setRegister(reg, result);
    m.setFlagsTo(F{kFlagZ, result == 0}, F{kFlagN, bit7(result)}, F{kFlagV, false});
}

void InstructionExecutor::shift(Step& s) {
    Machine& m = machine_;
    const MnemonicCode code = s.code;
    const std::int32_t value = s.value;
    // The old carry must be read before setFlagsTo replaces it, since ROL and ROR shift it in.
    const std::int32_t carryIn = m.isSet(kFlagC) ? 1 : 0;
    const std::int32_t v = value & 0xFF;
    bool carryOut = false;
    std::int32_t result = 0;
    // The same three codes shift either way, and the request's direction decides. For $81 with C
    // clear, the right shifts give $C0 for ASL, $40 for LSL and $40 for ROL, each with bit 0 going
    // out to C.
    if (!s.request.shiftRight) {
        carryOut = bit7(v);
        result = (v * 2) & 0xFF;
        if (code == code::ROL) result = (result + carryIn) & 0xFF;
    } else {
        carryOut = (v & 1) != 0;
        if (code == code::ASL) result = ((v / 2) & 0xFF) + (v & 0x80);  // ASR keeps bit 7
        else if (code == code::LSL) result = (v / 2) & 0x7F;            // LSR
        else result = (v / 2) | (0x80 * carryIn);                       // ROR
    }
    m.setFlagsTo(F{kFlagC, carryOut}, F{kFlagN, bit7(result)}, F{kFlagZ, result == 0},
                 F{kFlagV, bit7(result) != carryOut});
    writeBack(s, result);
}

// Corrects A after a BCD addition, using the H and C flags it left, so no other flag-changing
// instruction may come between. $38 + $45 leaves $7D, adjusted to $83; $19 + $28 leaves $41 with H
// set, adjusted to $47.
void InstructionExecutor::decimalAdjust() {
    Machine& m = machine_;
    const std::int32_t a = m.reg(kRegA);
    std::int32_t hi = a & 0xF0;
    std::int32_t lo = a & 0x0F;
    if (lo > 9) {
        lo -= 10;
        hi += 0x10;
    } else if (m.isSet(kFlagH)) {
        lo += 6;
    }
    bool carry = false;
    // Tested after the low digit, whose carry can push the high one past 9: $9A first becomes high
    // $A0 and low 0, then $00 with carry.
    if (hi >= 0xA0) {
        hi -= 0xA0;
        carry = true;
    } else if (m.isSet(kFlagC)) {
        hi += 0x60;
    }
    // A carry from the addition is kept even when the adjustment makes none, so the next higher
    // byte can add it.
    const bool carryOut = m.isSet(kFlagC) || carry;
    m.setRegister(kRegA, (hi + lo) & 0xFF);
    const std::int32_t adjusted = m.reg(kRegA);
    m.setFlagsTo(F{kFlagC, carryOut}, F{kFlagZ, adjusted == 0}, F{kFlagN, bit7(adjusted)}, F{kFlagV, false});
}

bool InstructionExecutor::multiplyDivide(Step& s) {
    Machine& m = machine_;
    const MnemonicCode mnemonicCode = s.code;
    if (mnemonicCode == code::MUL) {
        // Both factors are read before D, which is made of A and B, is written. The largest
        // product, 255 * 255 = 65025, fits in 16 bits.
        m.setRegister(kRegD, m.reg(kRegA) * m.reg(kRegB));
        // Taught, C tells a product above 255; the CPU's C is bit 7, for rounding A.
        m.setFlagTo(kFlagC, realFlags_ ? bit7(m.reg(kRegD)) : m.reg(kRegD) > 255);
    } else if (realFlags_) {
        divideAsTheCpu(mnemonicCode == code::FDIV);
    } else if (mnemonicCode == code::IDIV) {
        const std::int32_t divisor = m.reg(kRegX);
        if (divisor == 0) {
            platform_.showMessage(messageBox("IDIV: IX=0  Skipping instruction.", MsgButtons::OK, MsgIcon::Stop,
                                             "Divide by zero error."));
            // X, D and the flags are still unchanged here; false tells the caller that the
            // division was not done.
            return false;
        }
        const std::int32_t d = m.reg(kRegD);
        const std::int32_t quotient = d / divisor;
        m.setRegister(kRegX, quotient);
        m.setRegister(kRegD, d % divisor);
        m.setFlagsTo(F{kFlagZ, quotient == 0}, F{kFlagV, false});
    } else {
        platform_.showMessage(messageBox("This instruction is not implemented yet.", MsgButtons::OK,
                                         MsgIcon::Information, "FDIV"));
    }
    return true;
}

void InstructionExecutor::divideAsTheCpu(bool fractional) {
    Machine& m = machine_;
    const std::int32_t divisor = m.reg(kRegX);
    // FDIV shifts D up by 16 bits, which can exceed 32 bits, hence the 64-bit dividend. D = 1 and
    // X = 2 give 65536 / 2 = $8000, the binary fraction one half.
    const std::int64_t dividend = fractional ? std::int64_t{m.reg(kRegD)} << 16 : m.reg(kRegD);
    // By zero, and for FDIV a divisor not above D, the quotient is $FFFF and D is left.
    const bool overflow = fractional && divisor <= m.reg(kRegD);
    if (divisor == 0 || overflow) {
        m.setRegister(kRegX, 0xFFFF);
        m.setFlagsTo(F{kFlagZ, false}, F{kFlagV, overflow}, F{kFlagC, divisor == 0});
        return;
    }
    const auto quotient = static_cast<std::int32_t>(dividend / divisor);
    m.setRegister(kRegX, quotient);
    m.setRegister(kRegD, static_cast<std::int32_t>(dividend % divisor));
    m.setFlagsTo(F{kFlagZ, quotient == 0}, F{kFlagV, false}, F{kFlagC, false});
}

void InstructionExecutor::flagsAndOthers(MnemonicCode code, Register reg) {
    Machine& m = machine_;
    switch (code) {
        case code::SEC: m.SetFlag(kFlagC); break;
        case code::CLC: m.ClearFlag(kFlagC); break;
        case code::SEV: m.SetFlag(kFlagV); break;
        case code::CLV: m.ClearFlag(kFlagV); break;
        case code::OUTA: {
            const std::int32_t v = m.reg(reg);
            // A zero clears the output instead of printing; other values print their low byte as a
            // character.
            if (v == 0) {
                output_.cleared.notify();
            } else {
                output_.printed.notify(static_cast<char>(v & 0xFF));
            }
            break;
        }
        default: break;  // NOP
    }
}

void InstructionExecutor::pseudo(Step& s) {
    Machine& m = machine_;
    std::int32_t value = s.value;
    if (s.code == code::ORG) {
        if (s.entering) {
            if (OperandEntry* entry = s.request.entry) value = entry->confirmOrigin(value);
            // The confirmed origin may differ from the one entered, so it goes back into the
            // operand as well as into the data pointer and PC.
            s.operand.value = value;
        }
        m.setDataPointer(value);
        m.setRegister(kRegPC, value);
        return;
    }
    // FCB: one byte at the data pointer, which stops at the last free byte $1EF.
    const std::int32_t at = m.dataPointer();
    // PC follows the data pointer even when the address check below refuses the byte.
    m.setRegister(kRegPC, at);
    if (at < 0 || at > kLastAddress) {
        msg::ShowExtendedAddressError(platform_);
        return;
    }
    m.writeRam(at, value);
    m.MemoryWritten(at);
    if (at != 0x1EF) m.setDataPointer(at + 1);
}

}  // namespace hc11
