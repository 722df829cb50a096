// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names as the simulator reads them: at most six letters, digits or "_", not starting with
// a digit (a leading digit would make the operand read as a number). The book hands out
// names that differ from every other name, whatever their case.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace hc11 {

inline constexpr std::size_t kImportNameLength = 6;

// The source name with every character the simulator does not read in names replaced by
// "_", and an "L" before a leading digit. Not shortened.
std::string ReadableName(std::string_view sourceName);

// Upper case, by which names are compared.
std::string NameKey(std::string_view name);

// The `number`th plain name, for a name with no room left for any of its own characters:
// "G1" ... "GZ", "G10" ... "GZZZZZ", then "H0" on.
std::string FallbackName(long long number);

class ImportNameBook {
public:
    // Takes `name` as it stands for `owner`; false when a name equal to it is taken.
    bool claim(const std::string& name, const std::string& owner);
    // A free name of at most six characters: `wanted` shortened so that `suffix` fits
    // behind it, with a number before the suffix where that is taken already.
    std::string make(std::string_view wanted, std::string_view suffix, const std::string& owner);
    // Who holds a name, or empty text; good until the book next changes.
    std::string_view ownerOf(std::string_view name) const;

private:
    std::unordered_map<std::string, std::string> owners_;  // by NameKey
    // For each shortened name, counter width and suffix, the first counter not yet found
    // taken: many names that share their first characters cost one try each.
    std::unordered_map<std::string, int> nextCounter_;
    long long fallback_ = 0;
};

}  // namespace hc11
