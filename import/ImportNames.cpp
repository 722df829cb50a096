// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportNames.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace hc11 {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool readsInName(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

}  // namespace

SimulatorName::SimulatorName(std::string_view name) {
    if (name.size() > chars_.size()) throw std::length_error("a simulator name of more than six characters");
    std::copy(name.begin(), name.end(), chars_.begin());
    size_ = static_cast<std::uint8_t>(name.size());
}

std::string ReadableName(std::string_view sourceName) {
    std::string name;
    if (!sourceName.empty() && isDigit(sourceName.front())) name = "L";
    for (char c : sourceName) name += readsInName(c) ? c : '_';
    return name;
}

std::string NameKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = upper(c);
    return key;
}

std::size_t NameKeyHash::operator()(std::string_view name) const {
    // FNV-1a over the upper-case bytes.
    std::uint64_t hash = 14695981039346656037ULL;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(upper(c))) * 1099511628211ULL;
    return static_cast<std::size_t>(hash);
}

bool NameKeyEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

std::optional<std::uint64_t> ImportNameBook::packedKey(std::string_view name) {
    static_assert(kImportNameLength < sizeof(std::uint64_t));
    if (name.size() > kImportNameLength) return std::nullopt;
    std::uint64_t packed = 0;
    for (char c : name) {
        packed = packed << 8 | static_cast<unsigned char>(upper(c));
    }
    return packed | static_cast<std::uint64_t>(name.size()) << 56;
}

std::size_t ImportNameBook::slotOf(std::uint64_t key) const {
    // The multiply spreads the name's bits over its top ones, which pick the slot.
    std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> shift_);
    while (keys_[at] != kFreeSlot && keys_[at] != key) at = (at + 1) & (keys_.size() - 1);
    return at;
}

void ImportNameBook::grow(std::size_t names) {
    const std::vector<std::uint64_t> keys = std::exchange(keys_, {});
    const std::vector<NameOwner> owners = std::exchange(owners_, {});
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(names + names / 3 + 1, 16));
    keys_.assign(size, kFreeSlot);
    owners_.assign(size, kAddedName);
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(size));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == kFreeSlot) continue;
        const std::size_t at = slotOf(keys[i]);
        keys_[at] = keys[i];
        owners_[at] = owners[i];
    }
}

void ImportNameBook::reserve(std::size_t names) {
    if (names + names / 3 + 1 > keys_.size()) grow(names);
}

bool ImportNameBook::claim(std::string_view name, NameOwner owner) {
    const std::optional<std::uint64_t> key = packedKey(name);
    if (!key) return false;
    // Grown before a try: a name found taken costs nothing (most tries, for millions of long names).
    reserve(taken_ + 1);
    const std::size_t at = slotOf(*key);
    if (keys_[at] == *key) return false;
    keys_[at] = *key;
    owners_[at] = owner;
    ++taken_;
    return true;
}

std::string ImportNameBook::make(std::string_view wanted, std::string_view suffix, NameOwner owner) {
    const auto startsName = [](std::string_view stem) { return !stem.empty() && !isDigit(stem.front()); };
    if (suffix.size() < kImportNameLength) {
        const std::string_view stem = wanted.substr(0, kImportNameLength - suffix.size());
        std::string candidate = std::string(stem) + std::string(suffix);
        if (startsName(stem) && claim(candidate, owner)) return candidate;
    }
    // A counter of `digits` digits keeps the first 6 - digits - suffix characters. Each such
    // stem and suffix keeps the first counter not found taken: names are never given back,
    // so a counter once taken stays taken, and each candidate is tried once at most.
    int first = 1;
    for (std::size_t digits = 1; digits + suffix.size() < kImportNameLength; ++digits, first *= 10) {
        const std::string_view stem = wanted.substr(0, kImportNameLength - digits - suffix.size());
        if (!startsName(stem)) break;
        int& next = nextCounter_[NameKey(stem) + "/" + std::to_string(digits) + "/" + NameKey(suffix)];
        if (next == 0) next = first;
        for (; next < first * 10; ++next) {
            std::string candidate = std::string(stem) + std::to_string(next) + std::string(suffix);
            if (claim(candidate, owner)) {
                ++next;
                return candidate;
            }
        }
    }
    // Nothing of the wanted name is left room: a plain numbered name.
    while (true) {
        std::string candidate = FallbackName(++fallback_);
        if (claim(candidate, owner)) return candidate;
    }
}

std::string FallbackName(long long number) {
    // A letter and up to five base-36 digits: 36^5 names a letter, far more than a source
    // of any size defines.
    constexpr long long kPerLetter = 36LL * 36 * 36 * 36 * 36;
    constexpr std::string_view kLetters = "GHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    long long rest = number % kPerLetter;
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[static_cast<std::size_t>(rest % 36)]);
        rest /= 36;
    } while (rest > 0);
    return kLetters[static_cast<std::size_t>(number / kPerLetter % static_cast<long long>(kLetters.size()))] + digits;
}

std::optional<NameOwner> ImportNameBook::ownerOf(std::string_view name) const {
    const std::optional<std::uint64_t> key = packedKey(name);
    if (!key || keys_.empty()) return std::nullopt;
    const std::size_t at = slotOf(*key);
    if (keys_[at] != *key) return std::nullopt;
    return owners_[at];
}

}  // namespace hc11
