// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The condition summary: the signed and unsigned comparisons N, Z, V and C give, read by
// the conditional branches, and the marks the condition box shows for them.

#include <array>
#include <cstdint>

namespace hc11 {

// Signed and unsigned comparisons derived from N, Z, V and C.
struct ConditionSummary {
    bool signedLess = false;
    bool signedLessOrEqual = false;
    bool signedGreaterOrEqual = false;
    bool signedGreater = false;
    bool unsignedLower = false;
    bool unsignedLowerOrSame = false;
    bool unsignedHigherOrSame = false;
    bool unsignedHigher = false;
    friend constexpr bool operator==(const ConditionSummary&, const ConditionSummary&) = default;
};

constexpr ConditionSummary SummaryOf(bool n, bool z, bool v, bool c) {
    ConditionSummary s;
    s.signedLess = n != v;
    s.signedLessOrEqual = z || (n != v);
    s.signedGreaterOrEqual = !(n != v);
    s.signedGreater = !(z || (n != v));
    s.unsignedLower = c;
    s.unsignedLowerOrSame = c || z;
    s.unsignedHigherOrSame = !c;
    s.unsignedHigher = !(c || z);
    return s;
}
// The summary of the low four CCR bits, N Z V C.
constexpr ConditionSummary SummaryOfNzvc(unsigned nzvc) {
    return SummaryOf((nzvc >> 3) & 1, (nzvc >> 2) & 1, (nzvc >> 1) & 1, nzvc & 1);
}

// The condition box's marks, one bit each: signed >, =, <, then unsigned >, =, <.
constexpr std::int32_t ConditionMarks(const ConditionSummary& s) {
    const bool marks[6] = {s.signedGreater,  s.signedGreaterOrEqual && s.signedLessOrEqual,   s.signedLess,
                           s.unsignedHigher, s.unsignedHigherOrSame && s.unsignedLowerOrSame, s.unsignedLower};
    std::int32_t packed = 0;
    for (int i = 0; i < 6; ++i) packed |= (marks[i] ? 1 : 0) << i;
    return packed;
}

// Both by the low four CCR bits, N Z V C: a refresh looks them up.
inline constexpr std::array<ConditionSummary, 16> kSummaryByNzvc = [] {
    std::array<ConditionSummary, 16> table{};
    for (unsigned nzvc = 0; nzvc < 16; ++nzvc) table[nzvc] = SummaryOfNzvc(nzvc);
    return table;
}();
inline constexpr std::array<std::int32_t, 16> kMarksByNzvc = [] {
    std::array<std::int32_t, 16> table{};
    for (unsigned nzvc = 0; nzvc < 16; ++nzvc) table[nzvc] = ConditionMarks(SummaryOfNzvc(nzvc));
    return table;
}();

}  // namespace hc11
