// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ReportWording.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "import/ImportMessages.h"

namespace hc11 {

namespace {

// The sizes are kept in 32 bits, which no row's text or name comes near.
std::uint32_t heldSize(std::string_view text) {
    return static_cast<std::uint32_t>(std::min<std::size_t>(text.size(), std::numeric_limits<std::uint32_t>::max()));
}

const char* ownCopy(const char* text, std::uint32_t size) {
    if (size == 0) return nullptr;
    char* copy = new char[size];
    std::memcpy(copy, text, size);
    return copy;
}

}  // namespace

ReportWording::ReportWording(std::string_view text) : firstSize_(heldSize(text)) {
    first_ = ownCopy(text.data(), firstSize_);
}

ReportWording::ReportWording(const ReportWording& other)
    : first_(other.first_), second_(other.second_), firstSize_(other.firstSize_), secondSize_(other.secondSize_),
      name_(other.name_), nameLength_(other.nameLength_), kind_(other.kind_), used_(other.used_) {
    if (kind_ == Kind::Text) first_ = ownCopy(other.first_, firstSize_);
}

ReportWording::ReportWording(ReportWording&& other) noexcept
    : first_(other.first_), second_(other.second_), firstSize_(other.firstSize_), secondSize_(other.secondSize_),
      name_(other.name_), nameLength_(other.nameLength_), kind_(other.kind_), used_(other.used_) {
    other.first_ = nullptr;
    other.firstSize_ = 0;
    other.kind_ = Kind::Text;
}

ReportWording& ReportWording::operator=(const ReportWording& other) {
    if (this != &other) *this = ReportWording(other);
    return *this;
}

ReportWording& ReportWording::operator=(ReportWording&& other) noexcept {
    if (this == &other) return *this;
    release();
    first_ = other.first_;
    second_ = other.second_;
    firstSize_ = other.firstSize_;
    secondSize_ = other.secondSize_;
    name_ = other.name_;
    nameLength_ = other.nameLength_;
    kind_ = other.kind_;
    used_ = other.used_;
    other.first_ = nullptr;
    other.firstSize_ = 0;
    other.kind_ = Kind::Text;
    return *this;
}

ReportWording::~ReportWording() { release(); }

void ReportWording::release() {
    if (kind_ == Kind::Text) delete[] first_;
    first_ = nullptr;
}

std::string ReportWording::rendered(Kind kind, std::string_view name, bool used, std::string_view written,
                                    std::string_view cutTakenBy) {
    namespace msg = import_message;
    switch (kind) {
        case Kind::Renamed:
            return msg::Renamed(written, name, ReadableName(written).substr(0, kImportNameLength), cutTakenBy);
        case Kind::EquatesFull: return msg::EquatesFull(name, used);
        case Kind::LabelsFull: return msg::LabelsFull(name, used);
        case Kind::Text: break;
    }
    return {};
}

ReportWording ReportWording::named(Kind kind, std::string_view name, bool used, std::string_view written,
                                   std::string_view cutTakenBy) {
    ReportWording wording;
    if (name.size() > wording.name_.size() || written.size() != heldSize(written) ||
        cutTakenBy.size() != heldSize(cutTakenBy))
        return ReportWording(rendered(kind, name, used, written, cutTakenBy));
    wording.kind_ = kind;
    wording.used_ = used;
    wording.first_ = written.data();
    wording.firstSize_ = heldSize(written);
    wording.second_ = cutTakenBy.data();
    wording.secondSize_ = heldSize(cutTakenBy);
    std::copy(name.begin(), name.end(), wording.name_.begin());
    wording.nameLength_ = static_cast<std::uint8_t>(name.size());
    return wording;
}

ReportWording ReportWording::renamed(std::string_view written, std::string_view name, std::string_view cutTakenBy) {
    return named(Kind::Renamed, name, false, written, cutTakenBy);
}

ReportWording ReportWording::equatesFull(std::string_view name, bool used) { return named(Kind::EquatesFull, name, used); }

ReportWording ReportWording::labelsFull(std::string_view name, bool used) { return named(Kind::LabelsFull, name, used); }

std::string ReportWording::text() const {
    if (kind_ == Kind::Text) return std::string(first());
    return rendered(kind_, {name_.data(), nameLength_}, used_, first(), second());
}

}  // namespace hc11
