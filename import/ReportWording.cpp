// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ReportWording.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "import/ImportMessages.h"

namespace hc11 {

namespace {

// Stores a report row's wording in one of two forms that share the same fields: an owned block of
// text, or views of source names with the numbers packed into form_. The kind bits in form_ decide
// how first_ is read and whether it is freed, so the two must change together. The factories go
// through named(), which falls back to owned text when a value does not fit, and appendText()
// turns either form back into words.
char* textBlock(std::string_view text) {
    if (text.empty()) return nullptr;
    const std::size_t size = text.size();
    // The size goes in front of the characters, so a text of 5 takes sizeof size + 5 bytes and one
    // pointer is enough to find both.
    char* block = new char[sizeof size + size];
    std::memcpy(block, &size, sizeof size);
    std::memcpy(block + sizeof size, text.data(), size);
    return block;
}

}  // namespace

static_assert(sizeof(ReportWording) <= 24);

ReportWording::ReportWording(std::string_view text) : first_(textBlock(text)) {}

std::string_view ReportWording::ownText() const {
    if (!first_) return {};
    std::size_t size = 0;
    std::memcpy(&size, first_, sizeof size);
    return {first_ + sizeof size, size};
}

ReportWording::ReportWording(const ReportWording& other)
    : first_(other.first_), form_(other.form_), cutOffset_(other.cutOffset_), cutSize_(other.cutSize_),
      name_(other.name_) {
    // Owned text needs a block of its own, or both destructors would free the same one. The other
    // kinds view the source, so the copied pointer will do.
    if (kind() == Kind::Text) first_ = textBlock(other.ownText());
}

// A form_ of 0 means Kind::Text, and with a null first_ that is an empty text, so the moved-from
// wording has nothing left to free.
ReportWording::ReportWording(ReportWording&& other) noexcept
    : first_(std::exchange(other.first_, nullptr)), form_(std::exchange(other.form_, 0)), cutOffset_(other.cutOffset_),
      cutSize_(other.cutSize_), name_(other.name_) {}

ReportWording& ReportWording::operator=(const ReportWording& other) {
    // The copy is made before anything is released, so a failed allocation leaves this wording as
    // it was.
    if (this != &other) *this = ReportWording(other);
    return *this;
}

ReportWording& ReportWording::operator=(ReportWording&& other) noexcept {
    if (this == &other) return *this;
    release();
    first_ = std::exchange(other.first_, nullptr);
    form_ = std::exchange(other.form_, 0);
    cutOffset_ = other.cutOffset_;
    cutSize_ = other.cutSize_;
    name_ = other.name_;
    return *this;
}

ReportWording::~ReportWording() { release(); }

void ReportWording::release() {
    // In the other kinds first_ points into the source, which this object does not own. This must
    // run before form_ is cleared, as the kind is read from it.
    if (kind() == Kind::Text) delete[] first_;
    first_ = nullptr;
    form_ = 0;
}

void ReportWording::render(std::string& out, Kind kind, std::string_view name, bool used, std::string_view written,
                           std::string_view cutTakenBy) {
    namespace msg = import_message;
    switch (kind) {
        case Kind::Renamed: {
            // Kept in a local because the cut name passed below is a view into it.
            const std::string readable = ReadableName(written);
            msg::AppendRenamed(out, written, readable, name, std::string_view(readable).substr(0, kImportNameLength),
                               cutTakenBy);
            return;
        }
        case Kind::EquatesFull: msg::AppendEquatesFull(out, name, used); return;
        case Kind::LabelsFull: msg::AppendLabelsFull(out, name, used); return;
        case Kind::Text: break;
    }
}

ReportWording ReportWording::named(Kind kind, std::string_view name, bool used, std::string_view written,
                                   std::string_view cutTakenBy) {
    // Both names view one source: the second is kept as a distance from the first.
    const auto distance = static_cast<std::intptr_t>(reinterpret_cast<std::uintptr_t>(cutTakenBy.data()) -
                                                     reinterpret_cast<std::uintptr_t>(written.data()));
    // Each limit is the width of the field that takes the value: 24 bits for the written size, 16
    // for the cut size and a signed 32 for the distance. The distance is not tested for an empty
    // cutTakenBy, whose data pointer need not lie in the source.
    const bool fits = name.size() <= kImportNameLength && written.size() <= kWrittenSizeMask &&
                      cutTakenBy.size() <= std::numeric_limits<std::uint16_t>::max() &&
                      (cutTakenBy.empty() || (distance >= std::numeric_limits<std::int32_t>::min() &&
                                              distance <= std::numeric_limits<std::int32_t>::max()));
    if (!fits) {
        std::string text;
        render(text, kind, name, used, written, cutTakenBy);
        return ReportWording(text);
    }
    ReportWording wording;
    wording.first_ = written.data();
    // A renamed name of 9 characters with a 6-character simulator name packs to 9 + (1 << 24) + (6
    // << 27) = 0x31000009.
    wording.form_ = static_cast<std::uint32_t>(written.size()) | static_cast<std::uint32_t>(kind) << kKindShift |
                    static_cast<std::uint32_t>(used) << kUsedShift |
                    static_cast<std::uint32_t>(name.size()) << kNameLengthShift;
    if (!cutTakenBy.empty()) {
        // Negative when that name stands earlier in the source: 40 characters before gives -40,
        // which the unsigned addition in appendText() wraps back to the right address.
        wording.cutOffset_ = static_cast<std::int32_t>(distance);
        wording.cutSize_ = static_cast<std::uint16_t>(cutTakenBy.size());
    }
    std::copy(name.begin(), name.end(), wording.name_.begin());
    return wording;
}

ReportWording ReportWording::renamed(std::string_view written, std::string_view name, std::string_view cutTakenBy) {
    return named(Kind::Renamed, name, false, written, cutTakenBy);
}

ReportWording ReportWording::equatesFull(std::string_view name, bool used) { return named(Kind::EquatesFull, name, used); }

ReportWording ReportWording::labelsFull(std::string_view name, bool used) { return named(Kind::LabelsFull, name, used); }

std::string ReportWording::text() const {
    std::string text;
    appendText(text);
    return text;
}

void ReportWording::appendText(std::string& out) const {
    if (kind() == Kind::Text) {
        out += ownText();
        return;
    }
    const std::string_view written(first_, writtenSize());
    const std::string_view cutTakenBy =
        cutSize_ == 0 ? std::string_view()
                      : std::string_view(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(first_) +
                                                                       static_cast<std::uintptr_t>(cutOffset_)),
                                         cutSize_);
    render(out, kind(), {name_.data(), nameLength()}, used(), written, cutTakenBy);
}

}  // namespace hc11
