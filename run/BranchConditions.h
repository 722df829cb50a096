// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conditional branches by the N Z V C values they are taken for, as one bit for each
// of the sixteen values the CCR's low four bits can hold.

#include <array>
#include <cstdint>
#include <iterator>

#include "machine/Codes.h"

namespace hc11::branch_conditions {

// The branches, each with the N Z V C values (as the CCR's low four bits) it is taken for.
struct BranchRule {
    MnemonicCode code;
    bool (*taken)(bool n, bool z, bool v, bool c);
};
inline constexpr BranchRule kBranchRules[] = {
    {code::BRA, [](bool, bool, bool, bool) { return true; }},
    {code::BNE, [](bool, bool z, bool, bool) { return !z; }},
    {code::BEQ, [](bool, bool z, bool, bool) { return z; }},
    {code::BCC, [](bool, bool, bool, bool c) { return !c; }},
    {code::BCS, [](bool, bool, bool, bool c) { return c; }},
    {code::BVC, [](bool, bool, bool v, bool) { return !v; }},
    {code::BVS, [](bool, bool, bool v, bool) { return v; }},
    {code::BPL, [](bool n, bool, bool, bool) { return !n; }},
    {code::BMI, [](bool n, bool, bool, bool) { return n; }},
    {code::BGE, [](bool n, bool, bool v, bool) { return n == v; }},
    {code::BLT, [](bool n, bool, bool v, bool) { return n != v; }},
    {code::BGT, [](bool n, bool z, bool v, bool) { return !(z || n != v); }},
    {code::BLE, [](bool n, bool z, bool v, bool) { return z || n != v; }},
    {code::BHI, [](bool, bool z, bool, bool c) { return !(c || z); }},
    {code::BHS, [](bool, bool, bool, bool c) { return !c; }},
    {code::BLO, [](bool, bool, bool, bool c) { return c; }},
    {code::BLS, [](bool, bool z, bool, bool c) { return c || z; }},
};
inline constexpr std::size_t kBranchCount = std::size(kBranchRules);
// A bit for each of the sixteen N Z V C values a branch is taken for.
inline constexpr std::array<std::uint16_t, kBranchCount> kTakenFor = [] {
    std::array<std::uint16_t, kBranchCount> table{};
    for (std::size_t i = 0; i < kBranchCount; ++i) {
        for (unsigned nzvc = 0; nzvc < 16; ++nzvc) {
            if (kBranchRules[i].taken(nzvc & 8, nzvc & 4, nzvc & 2, nzvc & 1)) table[i] |= 1u << nzvc;
        }
    }
    return table;
}();

}  // namespace hc11::branch_conditions
