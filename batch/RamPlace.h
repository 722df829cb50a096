// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A RAM place as an expectation names it: an address ("$40", "64") or an equate's name with
// an offset ("SUM", "NFAC+4", "TOP-$10"), found in the submission's own equates table.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace hc11::batch {

struct RamPlace {
    std::string name;  // empty: `offset` is the address
    std::int32_t offset = 0;
};

// The names a submission's tables give after its reading.
struct SubmissionSymbols {
    std::map<std::string, std::int32_t> equates;
    std::set<std::string> labels;
};

// No value, and `why` says what is wrong, for text that is neither.
std::optional<RamPlace> ParseRamPlace(std::string_view text, std::string& why);

// Whether `width` bytes from an address are all inside the RAM.
bool InsideRam(std::int64_t address, int width);

// The address of a place, or why the submission gives none inside the RAM.
std::variant<int, std::string> ResolveRamPlace(const RamPlace& place, int width, const SubmissionSymbols& symbols);

// "$040": the hexadecimal text of an address in the reports.
std::string AddressText(std::int64_t address);

}  // namespace hc11::batch
