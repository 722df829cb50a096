// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short word held in place: up to 14 characters in the object itself, so that millions
// of source lines carry no string each for their mnemonics; a longer word (random bytes make
// them) is held on the heap.

#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace hc11 {

class WordText {
public:
    WordText() = default;
    WordText(std::string_view text) { assign(text); }  // NOLINT(google-explicit-constructor)
    WordText(const char* text) : WordText(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)
    WordText(const std::string& text) : WordText(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)
    WordText(const WordText& other) { assign(other.view()); }
    WordText(WordText&& other) noexcept : bytes_(other.bytes_) { other.bytes_[kSizeAt] = 0; }
    WordText& operator=(const WordText& other) {
        if (this != &other) *this = WordText(other);
        return *this;
    }
    WordText& operator=(WordText&& other) noexcept {
        if (this == &other) return *this;
        release();
        bytes_ = other.bytes_;
        other.bytes_[kSizeAt] = 0;
        return *this;
    }
    ~WordText() { release(); }

    std::string_view view() const {
        if (onHeap()) return *heap();
        return {bytes_.data(), static_cast<std::size_t>(bytes_[kSizeAt])};
    }
    operator std::string_view() const { return view(); }  // NOLINT(google-explicit-constructor)
    bool empty() const { return bytes_[kSizeAt] == 0; }
    std::size_t size() const { return view().size(); }

    WordText& operator+=(std::string_view more) {
        std::string joined(view());
        joined += more;
        return *this = WordText(joined);
    }
    WordText& operator+=(char more) { return *this += std::string_view(&more, 1); }

    friend bool operator==(const WordText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const WordText& a, const WordText& b) { return a.view() == b.view(); }
    friend std::ostream& operator<<(std::ostream& out, const WordText& word) { return out << word.view(); }

private:
    // The last byte holds the size, or kOnHeap with the first bytes holding the pointer.
    static constexpr std::size_t kSizeAt = 15;
    static constexpr char kOnHeap = static_cast<char>(0xFF);

    bool onHeap() const { return bytes_[kSizeAt] == kOnHeap; }
    const std::string* heap() const {
        const std::string* text = nullptr;
        std::memcpy(&text, bytes_.data(), sizeof text);
        return text;
    }
    void assign(std::string_view text) {
        if (text.size() < kSizeAt) {
            text.copy(bytes_.data(), text.size());
            bytes_[kSizeAt] = static_cast<char>(text.size());
        } else {
            const std::string* held = new std::string(text);
            std::memcpy(bytes_.data(), &held, sizeof held);
            bytes_[kSizeAt] = kOnHeap;
        }
    }
    void release() {
        if (onHeap()) delete heap();
        bytes_[kSizeAt] = 0;
    }

    alignas(8) std::array<char, 16> bytes_{};
};
static_assert(sizeof(WordText) == 16);

}  // namespace hc11
