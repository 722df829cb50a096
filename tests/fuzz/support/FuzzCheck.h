// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A broken invariant in a fuzz target: say which, with the values that broke it, and
// abort, so the engine keeps the input as a finding.

#include <string>
#include <string_view>

namespace hc11::fuzz {

// A text as a detail shows it, between quotes.
inline std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

[[noreturn]] void FailInvariant(const char* condition, const std::string& detail, const char* file, int line);

}  // namespace hc11::fuzz

// The detail is built only when the condition fails.
#define HC11_FUZZ_REQUIRE(condition, detail)                                                     \
    do {                                                                                         \
        if (!(condition)) ::hc11::fuzz::FailInvariant(#condition, (detail), __FILE__, __LINE__); \
    } while (0)
