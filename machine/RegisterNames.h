// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registers by the names hc11run's command line, its JSON and a trace's JSON lines give
// them, in output order. PC is left out: it is the selected line, not a value to set.

#include <array>
#include <string_view>

#include "machine/Codes.h"

namespace hc11 {

struct RegisterName {
    std::string_view name;
    Register reg;
};

inline constexpr std::array<RegisterName, 7> kRegisterNames{{
    {"A", kRegA}, {"B", kRegB}, {"D", kRegD}, {"CCR", kRegCCR}, {"X", kRegX}, {"Y", kRegY}, {"SP", kRegSP},
}};

}  // namespace hc11
