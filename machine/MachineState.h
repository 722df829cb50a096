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
using FlagTable = std::array<int, kFlagPositions + 1>;  // by position, 1-based

// S X H I N Z V C, upper case when set.
std::string FlagsStringOf(const FlagTable& flags);

struct MachineState {
    RegisterTable registers{};
    FlagTable flags{};
    ConditionSummary conditions = SummaryOfNzvc(0);
    std::array<std::uint8_t, kRamSize> ram{};
    // The RAM address set by ORG and advanced by FCB.
    std::int32_t dataPointer = 0;

    friend bool operator==(const MachineState&, const MachineState&) = default;
};

}  // namespace hc11
