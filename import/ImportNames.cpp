#include "import/ImportNames.h"

namespace hc11 {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool readsInName(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

}  // namespace

std::string ReadableName(std::string_view sourceName) {
    std::string name;
    if (!sourceName.empty() && isDigit(sourceName.front())) name = "L";
    for (char c : sourceName) name += readsInName(c) ? c : '_';
    return name;
}

std::string NameKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

bool ImportNameBook::claim(const std::string& name, const std::string& owner) {
    return owners_.emplace(NameKey(name), owner).second;
}

std::string ImportNameBook::make(std::string_view wanted, std::string_view suffix, const std::string& owner) {
    for (int number = 0;; ++number) {
        const std::string counter = number == 0 ? std::string() : std::to_string(number);
        const std::size_t tail = counter.size() + suffix.size();
        if (tail >= kImportNameLength) break;
        std::string candidate = std::string(wanted.substr(0, kImportNameLength - tail));
        if (candidate.empty() || isDigit(candidate.front())) break;
        candidate += counter;
        candidate += suffix;
        if (claim(candidate, owner)) return candidate;
    }
    // Nothing of the wanted name is left room: a plain numbered name.
    while (true) {
        std::string candidate = "G" + std::to_string(++fallback_);
        if (claim(candidate, owner)) return candidate;
    }
}

std::string ImportNameBook::ownerOf(std::string_view name) const {
    const auto it = owners_.find(NameKey(name));
    return it == owners_.end() ? std::string() : it->second;
}

}  // namespace hc11
