// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/Machine.h"

#include <algorithm>

#include "numtext/NumberText.h"
#include "platform/Platform.h"

namespace hc11 {

// Does the machine's work that is not inlined: flag changes the quick setters cannot finish,
// memory reads, the entry test and closing of a batch, and start-up. A flag change writes the flag
// table and the CCR, drops steady_, then shows the CCR and refreshes, so the flags end up read
// back from what is shown. Without a panel the same steps run on state_ alone. A batch may start
// only when takesBatches agrees, and endBatch must close it, because D, PC and the flags are stale
// until then.
void Machine::changeFlag(int position, char digit) {
    if (position < 1 || position > kFlagPositions) return;
    const int entry = digit == '1' ? 1 : 0;
    std::int32_t value = 0;
    // Steady, the CCR's binary text is its value's.
    if (display_ && !steady_) {
        value = display_->ccrValueWith(position, digit);
    } else {
        value = state_.registers[IndexOf(kRegCCR)] & 0xFF;
        const int bit = CcrBit(position);
        // Position 7 maps to bit 2, so a '1' ORs in 4. Position 5, the blank, maps to -1 and
        // leaves the CCR as it was.
        if (bit >= 0) value = entry ? (value | (1 << bit)) : (value & ~(1 << bit));
    }
    state_.flags[static_cast<std::size_t>(position)] = entry;
    state_.registers[IndexOf(kRegCCR)] = value;
    // The panel no longer shows this CCR: the refresh below must read it back.
    steady_ = false;
    ShowRegister(kRegCCR);
    RefreshFlags(kRegCCR);
}

void Machine::changeFlags(const FlagValue* flags, std::size_t count, std::int32_t mask, std::int32_t wanted) {
    // With something typed into the panel, each change edits the shown text in turn, so the flags
    // must go one by one in the given order.
    if (display_ && !plain_) {
        for (std::size_t i = 0; i < count; ++i) setFlagTo(flags[i].position, flags[i].on);
        return;
    }
    // The text a first change would have edited: the CCR as shown, unless it shows the value.
    const std::int32_t from = display_ && !steady_ ? shown_->registers[IndexOf(kRegCCR)].value : state_.registers[IndexOf(kRegCCR)];
    for (std::size_t i = 0; i < count; ++i) state_.flags[static_cast<std::size_t>(flags[i].position)] = flags[i].on;
    // From 0x05 with mask 0x0E and wanted 0x08: clearing the mask leaves 0x01, and the result is
    // 0x09. Bits outside the mask survive.
    state_.registers[IndexOf(kRegCCR)] = ((from & ~mask) | wanted) & 0xFF;
    steady_ = false;
    ShowRegister(kRegCCR);
    RefreshFlags(kRegCCR);
}

std::string FlagsStringOf(const FlagTable& flags) {
    std::string text;
    for (const FlagInfo& f : kFlags) {
        const bool set = flags[static_cast<std::size_t>(f.position)] != 0;
        // Shifts an upper-case letter to lower case: 'Z' becomes 'z' for a clear flag.
        text.push_back(set ? f.letter : static_cast<char>(f.letter - 'A' + 'a'));
    }
    return text;
}

void Machine::refreshFlagsNow(Register code) {
    if (display_) {
        display_->RefreshFlags(code);
    } else {
        // Without a panel there is no text to read back, so the flags come from the CCR's value
        // whatever register was named.
        rereadFlags(static_cast<std::uint8_t>(state_.registers[IndexOf(kRegCCR)] & 0xFF));
    }
}

std::string Machine::hexText(Register code) const {
    if (display_) return display_->hexText(code);
    return Num2HexStr(reg(code), IsRegister(code) ? kRegisters[IndexOf(code)].width : 8);
}

std::int32_t Machine::ReadMemory(int address, int width) {
    // A word needs its second byte inside the RAM too: at the last address it reads as 0, and no
    // hook runs.
    const int last = width == 16 ? address + 1 : address;
    if (address < 0 || last > kLastAddress) return 0;
    // The hook runs before the bytes are fetched, so what it stores is what the read returns. The
    // overlap test also catches a word that starts one byte below the ports; the loop then reports
    // only the watched byte.
    if (onPortRead && last >= portFirst_ && address <= portLast_) {
        for (int a = address; a <= last; ++a) {
            if (watchesPort(a)) onPortRead(a);
        }
    }
    if (width == 16) return state_.ram[static_cast<std::size_t>(address)] * 256 + state_.ram[static_cast<std::size_t>(address) + 1];
    return state_.ram[static_cast<std::size_t>(address)];
}

bool Machine::takesBatches() const {
    if (onGridWritten || (onPortWritten && watchEveryWrite_)) return false;
    // With a panel, its shown CCR, the CCR last read for flags and the stored CCR must all agree,
    // or a batch would start from flags that a refresh could still change.
    const std::int32_t ccr = state_.registers[IndexOf(kRegCCR)];
    if (display_ && !(steady_ && plain_ && shown_->flagsReadFrom == ccr &&
                      shown_->registers[IndexOf(kRegCCR)].value == ccr))
        return false;
    const FlagTable& f = state_.flags;
    return f[kFlagH] == ((ccr >> 5) & 1) && f[kFlagN] == ((ccr >> 3) & 1) && f[kFlagZ] == ((ccr >> 2) & 1) &&
           f[kFlagV] == ((ccr >> 1) & 1) && f[kFlagC] == (ccr & 1) && state_.conditions == kSummaryByNzvc[ccr & 0x0F];
}

Machine::HookedAddresses Machine::hookedAddresses() const {
    // Starts as an empty range, first above last, so the first widen sets both ends and no widen
    // leaves it empty.
    HookedAddresses hooked{kRamSize, -1};
    auto widen = [&](int first, int last) {
        if (first > last) return;
        hooked.first = std::min(hooked.first, first);
        hooked.last = std::max(hooked.last, last);
    };
    if (onPortWritten || onPortRead) widen(portFirst_, portLast_);
    if (journal_) widen(journal_->firstWatched, journal_->lastWatched);
    return hooked;
}

void Machine::endBatch(std::int32_t ccr, unsigned shownRegisters, int pcLine) {
    RegisterTable& r = state_.registers;
    // D is rebuilt before anything is shown: 0x12 in A and 0x34 in B give 0x1234.
    r[IndexOf(kRegD)] = r[IndexOf(kRegA)] * 256 + r[IndexOf(kRegB)];
    r[IndexOf(kRegPC)] = pcLine;
    takeCcr(ccr & 0xFF);
    if (!shown_) return;
    for (const Register code : {kRegA, kRegB, kRegX, kRegY, kRegSP}) {
        if (shownRegisters & (1u << IndexOf(code))) shown_->showRegister(code, r[IndexOf(code)]);
    }
    // Joining comes after the loop, so that D is built from the new A and B.
    if (shownRegisters & ((1u << IndexOf(kRegA)) | (1u << IndexOf(kRegB)))) shown_->joinIntoD();
    shown_->showRegister(kRegPC, pcLine);
}

void Machine::startUp(Platform& platform) {
    platform.seedRandomFromClock();
    auto randomBelow = [&](int limit) {
        // Scales the random number to 0 to limit - 1. The clamp keeps a draw that lands on the
        // limit inside: 255 becomes 254.
        const int value = static_cast<int>(platform.nextRandom() * limit);
        return value < 0 ? 0 : (value >= limit ? limit - 1 : value);
    };
    // A and B go through setRegister so that D follows them; the registers below have no partner
    // to update and are stored directly.
    setRegister(kRegA, randomBelow(255));
    setRegister(kRegB, randomBelow(255));
    setRegister(kRegCCR, 0);
    state_.registers[IndexOf(kRegPC)] = randomBelow(511);
    state_.registers[IndexOf(kRegX)] = randomBelow(65535);
    state_.registers[IndexOf(kRegY)] = randomBelow(65535);
    state_.registers[IndexOf(kRegSP)] = randomBelow(65535);
    state_.ram.fill(0);
    // The CCR first, so every refresh below reads clear flags.
    ShowRegister(kRegCCR);
    for (const Register code : kAllRegisters) {
        ShowRegister(code);
        RefreshFlags(code);
    }
}

}  // namespace hc11
