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

class ImportNameBook {
public:
    // Takes `name` as it stands for `owner`; false when a name equal to it is taken.
    bool claim(const std::string& name, const std::string& owner);
    // A free name of at most six characters: `wanted` shortened so that `suffix` fits
    // behind it, with a number before the suffix where that is taken already.
    std::string make(std::string_view wanted, std::string_view suffix, const std::string& owner);
    // Who holds a name, or empty text.
    std::string ownerOf(std::string_view name) const;

private:
    std::unordered_map<std::string, std::string> owners_;  // by NameKey
    int fallback_ = 0;
};

}  // namespace hc11
