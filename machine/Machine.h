// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated machine: registers, flags, the condition summary and 512 bytes of RAM (a
// MachineState), with the operations through which everything else reads and changes them. Values are
// the truth; showing a register records its value in what the register panel shows
// (ShownValues), and the panel (a RegisterDisplay) is where the flags are read back from,
// as the CCR's binary text.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "machine/Codes.h"
#include "machine/Conditions.h"
#include "machine/MachineState.h"
#include "machine/MemoryDisplay.h"
#include "machine/RamJournal.h"
#include "machine/RegisterDisplay.h"
#include "machine/ShownValues.h"

namespace hc11 {

class Platform;

// The CCR bit behind a flag position of its binary text; -1 for the blank.
constexpr int CcrBit(int position) {
    if (position >= 1 && position <= 4) return 8 - position;
    if (position >= 6 && position <= 9) return 9 - position;
    return -1;
}

// What a register keeps of a value: its width's bits; all of them for PC, a line index.
inline constexpr std::array<std::int32_t, kRegisterCount> kRegisterMasks = [] {
    std::array<std::int32_t, kRegisterCount> masks{};
    for (std::size_t i = 0; i < masks.size(); ++i) masks[i] = i == IndexOf(kRegPC) ? ~0 : (1 << kRegisters[i].width) - 1;
    return masks;
}();

class Machine {
public:
    Machine() = default;
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // The panel that shows the registers, with the values it shows; without one the flags
    // work on values alone.
    void attachDisplay(RegisterDisplay* display, ShownValues* shown) {
        display_ = display;
        shown_ = display ? shown : nullptr;
        steady_ = false;
        plain_ = false;
    }
    // The panel tells whether it shows the CCR's value with its flags refreshed from it and
    // nothing typed into the flag boxes: a flag set to what it holds then changes nothing,
    // and a refresh for a register other than A, B and D does nothing. Never steady
    // without a panel.
    void setDisplaySteady(bool steady) { steady_ = steady && display_; }
    // The panel tells whether nothing is typed into any of its boxes: showing a value then
    // only records it.
    void setDisplayPlain(bool plain) { plain_ = plain && display_; }

    // --- registers ---
    std::int32_t reg(Register code) const { return IsRegister(code) ? state_.registers[IndexOf(code)] : 0; }
    // Stores a value; writing A or B recomputes D, writing D splits it into A and B.
    // Nothing is shown: ShowRegister and RefreshFlags do that.
    void setRegister(Register code, std::int32_t value) {
        if (!IsRegister(code)) return;
        if (code == kRegCCR) steady_ = false;
        // Whatever an instruction computed, a register holds only its width; PC is a line index.
        value &= kRegisterMasks[IndexOf(code)];
        state_.registers[IndexOf(code)] = value;
        if (code == kRegA || code == kRegB) {
            state_.registers[IndexOf(kRegD)] = state_.registers[IndexOf(kRegA)] * 256 + state_.registers[IndexOf(kRegB)];
        } else if (code == kRegD) {
            const std::int32_t d = value & 0xFFFF;
            state_.registers[IndexOf(kRegA)] = d / 256;
            state_.registers[IndexOf(kRegB)] = d % 256;
        }
    }

    // --- flags ---
    int flag(int position) const {
        return position >= 1 && position <= kFlagPositions ? state_.flags[static_cast<std::size_t>(position)] : 0;
    }
    bool isSet(int position) const { return flag(position) != 0; }
    const ConditionSummary& conditions() const { return state_.conditions; }
    void SetFlag(int position) { setFlagTo(position, true); }
    void ClearFlag(int position) { setFlagTo(position, false); }
    void setFlagTo(int position, bool on) {
        // Most flag writes of a run leave the flag as it was: nothing to redo then.
        const int bit = CcrBit(position);
        if (bit >= 0 && (steady_ || !display_) && state_.flags[static_cast<std::size_t>(position)] == on &&
            ((state_.registers[IndexOf(kRegCCR)] >> bit) & 1) == on) [[likely]]
            return;
        if (bit >= 0 && ((steady_ && plain_) || !display_)) [[likely]] {
            state_.flags[static_cast<std::size_t>(position)] = on;
            const std::int32_t ccr = state_.registers[IndexOf(kRegCCR)] & 0xFF;
            return takeCcr(on ? ccr | (1 << bit) : ccr & ~(1 << bit));
        }
        changeFlag(position, on ? '1' : '0');
    }
    // Several of H, N, Z, V and C set one after the other, as that many setFlagTo calls
    // would; steady and already holding their values, that is one comparison. With nothing
    // typed into the panel nobody can see the states between those calls, so the CCR takes
    // all of them at once and is shown and read back once.
    struct FlagValue {
        int position;
        bool on;
    };
    template <typename... Flags>
    void setFlagsTo(Flags... flags) {
        const std::int32_t mask = (flagBit(flags) | ...);
        const std::int32_t wanted = ((flags.on ? flagBit(flags) : 0) | ...);
        if (steady_ && (state_.registers[IndexOf(kRegCCR)] & mask) == wanted) [[likely]]
            return;
        // A run's flags change at most lines; steady with nothing typed, or without a panel,
        // the change is what changeFlags would do, written where it is called.
        if ((steady_ && plain_) || !display_) [[likely]] {
            ((state_.flags[static_cast<std::size_t>(flags.position)] = flags.on), ...);
            takeCcr(((state_.registers[IndexOf(kRegCCR)] & ~mask) | wanted) & 0xFF);
            return;
        }
        const FlagValue inOrder[] = {flags...};
        changeFlags(inOrder, sizeof...(Flags), mask, wanted);
    }
    // Z from the register's value being 0, N from its bit 7.
    void SetNZ(Register code) {
        const std::int32_t value = reg(code);
        setFlagsTo(FlagValue{kFlagZ, value == 0}, FlagValue{kFlagN, (value & 0x80) != 0});
    }
    // S X H I N Z V C, upper case when set.
    std::string FlagsString() const { return FlagsStringOf(state_.flags); }
    // The flags a refresh reads back (C, H, V, Z and N) from the CCR's binary text, given as
    // its eight bits; S, X and I change only through SetFlag and ClearFlag. The condition
    // summary follows.
    void rereadFlags(std::uint8_t ccrBits) {
        state_.flags[kFlagH] = (ccrBits >> 5) & 1;
        state_.flags[kFlagN] = (ccrBits >> 3) & 1;
        state_.flags[kFlagZ] = (ccrBits >> 2) & 1;
        state_.flags[kFlagV] = (ccrBits >> 1) & 1;
        state_.flags[kFlagC] = ccrBits & 1;
        state_.conditions = kSummaryByNzvc[ccrBits & 0x0F];
    }

    // --- display, through the panel ---
    void ShowRegister(Register code) {
        if (!shown_ || !IsRegister(code)) return;
        shown_->showRegister(code, state_.registers[IndexOf(code)]);
        if (!plain_) [[unlikely]]
            display_->dropTyping(code);
    }
    void RefreshFlags(Register code) {
        // Steady, a refresh would read back what the flags hold; only the accumulators'
        // joining is left to do, on values alone when nothing is typed.
        if (steady_) {
            if (code != kRegA && code != kRegB && code != kRegD) return;
            if (plain_) return joinShownAccumulators(code);
        }
        if (plain_) [[likely]] {
            // What the panel does when nothing is typed into it.
            rereadShownCcr();
            joinShownAccumulators(code);
            return;
        }
        refreshFlagsNow(code);
    }
    // The refresh's flags read back from the CCR as shown, which is its text while nothing
    // is typed into the CCR's boxes; for the panel.
    void rereadShownCcr() {
        const std::int32_t ccr = shown_->registers[IndexOf(kRegCCR)].value;
        // Reading the same CCR again would change nothing.
        if (ccr != shown_->flagsReadFrom) {
            shown_->flagsReadFrom = ccr;
            const auto bits = static_cast<std::uint8_t>(ccr & 0xFF);
            rereadFlags(bits);
            shown_->showFlags(bits);
        }
        steady_ = ccr == state_.registers[IndexOf(kRegCCR)];
    }
    // PC := the selected line of the instruction list (-1 for none), then shows it.
    void ShowPC(int selectedLine) {
        state_.registers[IndexOf(kRegPC)] = selectedLine;
        ShowRegister(kRegPC);
        RefreshFlags(kRegPC);
    }
    // A register's hexadecimal text as the panel shows it.
    std::string hexText(Register code) const;

    // --- memory ---
    // One byte, or for width 16 the big-endian word at address and address + 1. Runs the
    // port-read hook for each byte first. Addresses outside the RAM read as 0.
    std::int32_t ReadMemory(int address, int width);
    std::uint8_t ram(int address) const {
        return address >= 0 && address <= kLastAddress ? state_.ram[static_cast<std::size_t>(address)] : 0;
    }
    // Stores a byte (its low eight bits); callers follow it with MemoryWritten. Every store
    // of a run comes here: written where it is called.
    [[gnu::always_inline]] void writeRam(int address, std::int32_t value) {
        if (address < 0 || address > kLastAddress) return;
        std::uint8_t& cell = state_.ram[static_cast<std::size_t>(address)];
        const auto byte = static_cast<std::uint8_t>(value & 0xFF);
        if (journal_) [[unlikely]]
            journal_->note(address, cell, byte);
        cell = byte;
    }
    // Every store ends here: written where it is called.
    [[gnu::always_inline]] void MemoryWritten(int address) {
        if (address < 0 || address > kLastAddress) return;
        if (onPortWritten && (watchEveryWrite_ || watchesPort(address))) onPortWritten(address);
        if (grid_) grid_->MemoryWritten(address);
        if (onGridWritten) onGridWritten(address);
    }
    // Which writes and reads the port hooks hear: every one unless narrowed to the ports'
    // addresses; writes elsewhere too while `everyWrite` (a board that follows every write).
    void watchPorts(int first, int last) {
        portFirst_ = first;
        portLast_ = last;
        watchEveryWrite_ = false;
    }
    void watchEveryWrite(bool everyWrite) { watchEveryWrite_ = everyWrite; }
    bool watchesPort(int address) const { return address >= portFirst_ && address <= portLast_; }

    // The RAM grid that follows every write; none to detach it.
    void attachMemoryDisplay(MemoryDisplay* grid) { grid_ = grid; }

    // Start-up: random A, B, PC, X, Y and SP, CCR 0, RAM 0; every register shown.
    void startUp(Platform& platform);

    // The RAM address set by ORG and advanced by FCB.
    std::int32_t dataPointer() const { return state_.dataPointer; }
    void setDataPointer(std::int32_t address) { state_.dataPointer = address; }

    // --- the machine as a value ---
    const MachineState& state() const { return state_; }
    // Puts a state back as it was taken. Nothing is shown: the caller shows what it wants
    // seen (every register, say) as after start-up.
    void restore(const MachineState& state) {
        state_ = state;
        steady_ = false;
    }

    // --- a batch of lines run on the state directly (the free run's kernel) ---
    // Whether a batch may run: nothing is typed into the panel and it shows the CCR the
    // flags were read from (or there is no panel), the flag table's H, N, Z, V and C and the
    // condition summary are the CCR's, and no board follows every write. A line shows then
    // only values, which the batch's end can show at once.
    bool takesBatches() const;
    // The state a batch runs on. It keeps the registers' widths; D, PC and the flags are
    // made right by endBatch.
    MachineState& batchState() { return state_; }
    // The addresses whose reads or stores a hook hears (the ports, a journal's watched
    // ones): a batch leaves them to the line-by-line run. First above last for none.
    struct HookedAddresses {
        int first;
        int last;
    };
    HookedAddresses hookedAddresses() const;
    RamJournal* journal() const { return journal_; }
    // A batch has ended: D joins A and B, PC holds `pcLine`, the CCR it left is taken as a
    // line's flags are, and the registers its lines showed (bits by register index) are
    // shown as those lines would have left them.
    void endBatch(std::int32_t ccr, unsigned shownRegisters, int pcLine);

    // Hooks the window wires up: a port reacting to a write, another follower of a written
    // cell (after the RAM grid), a port answering a read.
    std::function<void(int address)> onPortWritten;
    std::function<void(int address)> onGridWritten;
    std::function<void(int address)> onPortRead;
    // Every store's old byte goes to the journal while one is attached (a history); none
    // to detach it.
    void attachJournal(RamJournal* journal) { journal_ = journal; }
    bool journalAttached() const { return journal_ != nullptr; }

private:
    [[gnu::noinline]] void changeFlag(int position, char digit);
    // setFlagsTo when a flag changes: the flags in the order given, their CCR bits `mask`
    // to become `wanted`.
    [[gnu::noinline]] void changeFlags(const FlagValue* flags, std::size_t count, std::int32_t mask,
                                       std::int32_t wanted);
    static constexpr std::int32_t flagBit(FlagValue flag) { return 1 << CcrBit(flag.position); }
    // The CCR takes a value its flags were just given: shown and read back as a refresh
    // would while nothing is typed, or read back alone without a panel.
    void takeCcr(std::int32_t ccr) {
        state_.registers[IndexOf(kRegCCR)] = ccr;
        if (!display_) return rereadFlags(static_cast<std::uint8_t>(ccr));
        shown_->registers[IndexOf(kRegCCR)].show(ccr);
        if (ccr != shown_->flagsReadFrom) {
            shown_->flagsReadFrom = ccr;
            rereadFlags(static_cast<std::uint8_t>(ccr));
            shown_->showFlags(static_cast<std::uint8_t>(ccr));
        }
        steady_ = true;
    }
    [[gnu::noinline]] void refreshFlagsNow(Register code);
    // With nothing typed into the panel: D's texts are A's and B's, or the other way round.
    void joinShownAccumulators(Register code) {
        if (code == kRegD) shown_->splitD(state_.registers[IndexOf(kRegA)], state_.registers[IndexOf(kRegB)]);
        else if (code == kRegA || code == kRegB) shown_->joinIntoD();
    }

    RegisterDisplay* display_ = nullptr;
    int portFirst_ = 0;
    int portLast_ = kLastAddress;
    bool watchEveryWrite_ = true;
    ShownValues* shown_ = nullptr;
    MemoryDisplay* grid_ = nullptr;
    RamJournal* journal_ = nullptr;
    bool steady_ = false;
    bool plain_ = false;
    MachineState state_;
};

}  // namespace hc11
