// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The register panel as the machine sees it: the values it shows (ShownValues), whether it
// is steady and plain, and the rules for showing a register and refreshing the flags. The
// machine keeps the values and tells the panel what changed; the common cases are decided
// here, inline, on values alone. Only what touches the boxes (typed text giving way, a
// refresh reading the CCR's binary text as typed) is left to the panel's virtual part. The
// register panel implements it; a machine without one works on values.

#include <cstdint>
#include <string>

#include "machine/Codes.h"
#include "machine/MachineState.h"
#include "machine/ShownValues.h"

namespace hc11 {

class RegisterDisplay {
public:
    virtual ~RegisterDisplay() = default;

    // --- what the boxes need ---
    // A register was shown: its boxes drop what was typed into them.
    virtual void dropTyping(Register code) = 0;
    // The whole flag refresh, reading the CCR's binary text as it stands.
    virtual void refreshFlagsFromBoxes(MachineState& state, Register code) = 0;
    // The CCR value its binary text gives with the character at `position` replaced by
    // `digit`: blanks removed, the right-most eight digits, "1" counting as a set bit.
    virtual std::int32_t ccrValueWith(int position, char digit) const = 0;
    // A register's hexadecimal box as it reads.
    virtual std::string hexText(Register code) const = 0;

    // What the boxes render from.
    const ShownValues& shownValues() const { return shown_; }

    // --- the panel's state ---
    // Steady: the panel shows the CCR's value with its flags refreshed from it and nothing
    // typed into the flag boxes. A flag set to what it holds then changes nothing, and a
    // refresh for a register other than A, B and D does nothing.
    bool steady() const { return steady_; }
    // Plain: nothing is typed into any box; showing a value then only records it.
    bool plain() const { return plain_; }
    // Steady and plain: a flag's change is the CCR's new value, shown and read back.
    bool takesFlagsAsValues() const { return steady_ && plain_; }
    // The CCR was given a value the panel does not show yet.
    void ccrChanged() { steady_ = false; }
    // Whether a batch of lines may run on values: plain, steady, and showing `ccr` with the
    // flags read from it.
    bool showsForBatch(std::int32_t ccr) const {
        return steady_ && plain_ && shown_.flagsReadFrom == ccr && shown_.registers[IndexOf(kRegCCR)].value == ccr;
    }

    // --- showing ---
    void showRegister(Register code, std::int32_t value) {
        shown_.showRegister(code, value);
        if (!plain_) [[unlikely]]
            dropTyping(code);
    }
    void refreshFlags(MachineState& state, Register code) {
        // Steady, a refresh would read back what the flags hold; only the accumulators'
        // joining is left to do, on values alone when nothing is typed.
        if (steady_) {
            if (code != kRegA && code != kRegB && code != kRegD) return;
            if (plain_) return joinShownAccumulators(state, code);
        }
        if (plain_) [[likely]] {
            // What the panel does when nothing is typed into it.
            rereadShownCcr(state);
            joinShownAccumulators(state, code);
            return;
        }
        refreshFlagsFromBoxes(state, code);
    }
    // The CCR took a value its flags were just given: shown and read back as a refresh
    // would while nothing is typed.
    void takeCcr(MachineState& state, std::int32_t ccr) {
        shown_.registers[IndexOf(kRegCCR)].show(ccr);
        if (ccr != shown_.flagsReadFrom) {
            shown_.flagsReadFrom = ccr;
            state.rereadFlags(static_cast<std::uint8_t>(ccr));
            shown_.showFlags(static_cast<std::uint8_t>(ccr));
        }
        steady_ = true;
    }
    // A batch of lines has ended on `state`: the registers its lines showed (bits by
    // register index) are shown as those lines would have left them, and PC.
    void showBatchEnd(const MachineState& state, unsigned shownRegisters) {
        const RegisterTable& r = state.registers;
        for (const Register code : {kRegA, kRegB, kRegX, kRegY, kRegSP}) {
            if (shownRegisters & (1u << IndexOf(code))) shown_.showRegister(code, r[IndexOf(code)]);
        }
        if (shownRegisters & ((1u << IndexOf(kRegA)) | (1u << IndexOf(kRegB)))) shown_.joinIntoD();
        shown_.showRegister(kRegPC, r[IndexOf(kRegPC)]);
    }

protected:
    // The refresh's flags read back from the CCR as shown, which is its text while nothing
    // is typed into the CCR's boxes.
    void rereadShownCcr(MachineState& state) {
        const std::int32_t ccr = shown_.registers[IndexOf(kRegCCR)].value;
        // Reading the same CCR again would change nothing.
        if (ccr != shown_.flagsReadFrom) {
            shown_.flagsReadFrom = ccr;
            const auto bits = static_cast<std::uint8_t>(ccr & 0xFF);
            state.rereadFlags(bits);
            shown_.showFlags(bits);
        }
        steady_ = ccr == state.registers[IndexOf(kRegCCR)];
    }
    void setSteady(bool steady) { steady_ = steady; }
    void setPlain(bool plain) { plain_ = plain; }

    ShownValues shown_;

private:
    // With nothing typed into the panel: D's texts are A's and B's, or the other way round.
    void joinShownAccumulators(const MachineState& state, Register code) {
        if (code == kRegD) shown_.splitD(state.registers[IndexOf(kRegA)], state.registers[IndexOf(kRegB)]);
        else if (code == kRegA || code == kRegB) shown_.joinIntoD();
    }

    bool steady_ = false;
    bool plain_ = false;
};

}  // namespace hc11
