// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine as a value: registers, flags, the condition summary, the RAM (the ports'
// bytes included) and the data pointer. One assignment copies it whole, which is what a
// snapshot of the machine needs; the panel's shown values are not part of it.

#include <array>
#include <cstdint>
#include <string>

#include "machine/Codes.h"
#include "machine/Conditions.h"

namespace hc11 {

using RegisterTable = std::array<std::int32_t, kRegisterCount>;
using FlagTable = std::array<std::uint8_t, kFlagPositions + 1>;  // 0 or 1, by position, 1-based

// S X H I N Z V C, upper case when set.
std::string FlagsStringOf(const FlagTable& flags);

// What a line may change besides the RAM lies first and together, so that the step-back
// history copies it in one move.
struct MachineState {
    RegisterTable registers{};
    FlagTable flags{};
    ConditionSummary conditions = SummaryOfNzvc(0);
    // The RAM address set by ORG and advanced by FCB.
    std::int32_t dataPointer = 0;
    std::array<std::uint8_t, kRamSize> ram{};

    // The flags a refresh reads back (C, H, V, Z and N) from the CCR's eight bits; S, X
    // and I change only when set or cleared. The condition summary follows.
    void rereadFlags(std::uint8_t ccrBits) {
        flags[kFlagH] = (ccrBits >> 5) & 1;
        flags[kFlagN] = (ccrBits >> 3) & 1;
        flags[kFlagZ] = (ccrBits >> 2) & 1;
        flags[kFlagV] = (ccrBits >> 1) & 1;
        flags[kFlagC] = ccrBits & 1;
        conditions = kSummaryByNzvc[ccrBits & 0x0F];
    }

    friend bool operator==(const MachineState&, const MachineState&) = default;
};

}  // namespace hc11
