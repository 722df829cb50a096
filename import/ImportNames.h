// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names as the simulator reads them: at most six letters, digits or "_", not starting with
// a digit (a leading digit would make the operand read as a number). The book hands out
// names that differ from every other name, whatever their case.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hc11 {

inline constexpr std::size_t kImportNameLength = 6;

// The source name with every character the simulator does not read in names replaced by
// "_", and an "L" before a leading digit. Not shortened.
std::string ReadableName(std::string_view sourceName);

// Upper case, by which names are compared.
std::string NameKey(std::string_view name);

// A simulator name, held in place: millions of symbols then carry no string each.
class SimulatorName {
public:
    SimulatorName() = default;
    // `name` has at most six characters; a longer one is a fault of the caller's.
    SimulatorName(std::string_view name);  // NOLINT(google-explicit-constructor)
    std::string_view view() const { return {chars_.data(), size_}; }
    operator std::string_view() const { return view(); }  // NOLINT(google-explicit-constructor)
    operator std::string() const { return std::string(view()); }  // NOLINT(google-explicit-constructor)
    friend bool operator==(const SimulatorName& a, std::string_view b) { return a.view() == b; }

private:
    std::array<char, kImportNameLength> chars_{};
    std::uint8_t size_ = 0;
};

// Hashing and comparing of names as NameKey compares them, without making the key: an index
// of millions of source names can then read them in the source.
struct NameKeyHash {
    std::size_t operator()(std::string_view name) const;
};
struct NameKeyEqual {
    bool operator()(std::string_view a, std::string_view b) const;
};

// The `number`th plain name, for a name with no room left for any of its own characters:
// "G1" ... "GZ", "G10" ... "GZZZZZ", then "H0" on.
std::string FallbackName(long long number);

// Who a name in the book stands for: the number of a source symbol, or kAddedName.
using NameOwner = int;
inline constexpr NameOwner kAddedName = -1;  // a name the translation adds

class ImportNameBook {
public:
    // Takes `name` as it stands for `owner`; false when a name equal to it is taken, or
    // when it is longer than a simulator name.
    bool claim(std::string_view name, NameOwner owner);
    // A free name of at most six characters: `wanted` shortened so that `suffix` fits
    // behind it, with a number before the suffix where that is taken already.
    std::string make(std::string_view wanted, std::string_view suffix, NameOwner owner);
    // Who holds a name, or none.
    std::optional<NameOwner> ownerOf(std::string_view name) const;
    // Room for `names` in all without growing.
    void reserve(std::size_t names);

private:
    // A name of at most six characters, by its NameKey, as one number: its bytes and its
    // length. A book of millions of names then costs some 16 to 24 bytes a name.
    static std::optional<std::uint64_t> packedKey(std::string_view name);

    // An open-addressed table of packed names and their owners, side by side: 12 bytes a
    // slot, a power of two of them, at most three quarters taken.
    static constexpr std::uint64_t kFreeSlot = ~std::uint64_t{0};  // no packed name has length 255
    std::size_t slotOf(std::uint64_t key) const;  // its slot, or the free slot it would take
    void grow(std::size_t names);
    std::vector<std::uint64_t> keys_;
    std::vector<NameOwner> owners_;
    std::size_t taken_ = 0;
    unsigned shift_ = 64;
    // For each shortened name, counter width and suffix, the first counter not yet found
    // taken: many names that share their first characters cost one try each.
    std::unordered_map<std::string, int> nextCounter_;
    long long fallback_ = 0;
};

}  // namespace hc11
