// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which rules the flags follow. Taught: the simplified rules this simulator has always
// shown students. Real: the CPU reference manual's Boolean formulas, so that a program
// sets here the flags it sets on a board. docs/CPU-FLAGS.md lists every difference.

#include <optional>
#include <string_view>

namespace hc11 {

enum class FlagRules { Taught, Real };

// The flags a store sets: the taught V=0, Z and N for a value above 127; the CPU's V=0, Z
// and N from the width's top bit; or none (the CPU's write-back of a read-modify-write
// result and its pushes, whose flags come from the instruction itself).
enum class StoreFlags { Taught, TopBit, None };

// The names the command line and the settings use.
constexpr std::string_view FlagRulesName(FlagRules rules) { return rules == FlagRules::Real ? "real" : "taught"; }
constexpr std::optional<FlagRules> FlagRulesNamed(std::string_view name) {
    if (name == "taught") return FlagRules::Taught;
    if (name == "real") return FlagRules::Real;
    return std::nullopt;
}

}  // namespace hc11
