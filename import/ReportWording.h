// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a report row says, in the import's report and in the load report. Most rows hold
// their text; the rows a source of millions of names gives for each name (renamed, or past
// a full table) hold only the names their text is made of, viewing the source, and make the
// text when it is read: the same text, built by the same messages, for a fraction of the
// room. Either form fits in 24 bytes, as a source of millions of lines has millions of rows.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "import/ImportNames.h"

namespace hc11 {

class ReportWording {
public:
    ReportWording() = default;
    // A row's text as it stands.
    ReportWording(std::string_view text);  // NOLINT(google-explicit-constructor): every other row
    ReportWording(const std::string& text) : ReportWording(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)
    ReportWording(const char* text) : ReportWording(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)
    // `written` and `cutTakenBy` view the source, which must outlive the wording.
    static ReportWording renamed(std::string_view written, std::string_view name, std::string_view cutTakenBy);
    static ReportWording equatesFull(std::string_view name, bool used);
    static ReportWording labelsFull(std::string_view name, bool used);

    ReportWording(const ReportWording& other);
    ReportWording(ReportWording&& other) noexcept;
    ReportWording& operator=(const ReportWording& other);
    ReportWording& operator=(ReportWording&& other) noexcept;
    ~ReportWording();

    std::string text() const;
    // The text appended to `out`: a writer of millions of rows reuses one buffer.
    void appendText(std::string& out) const;
    operator std::string() const { return text(); }  // NOLINT(google-explicit-constructor)
    bool starts_with(std::string_view prefix) const { return text().starts_with(prefix); }
    friend bool operator==(const ReportWording& a, const ReportWording& b) { return a.text() == b.text(); }
    friend std::ostream& operator<<(std::ostream& out, const ReportWording& wording) { return out << wording.text(); }

private:
    enum class Kind : std::uint8_t { Text, Renamed, EquatesFull, LabelsFull };
    // A name longer than a simulator name, or names too long for the fields below, keep
    // their row's text.
    static ReportWording named(Kind kind, std::string_view name, bool used, std::string_view written = {},
                               std::string_view cutTakenBy = {});
    static void render(std::string& out, Kind kind, std::string_view name, bool used, std::string_view written,
                       std::string_view cutTakenBy);
    void release();
    Kind kind() const { return static_cast<Kind>(form_ >> kKindShift & 3); }
    bool used() const { return (form_ >> kUsedShift & 1) != 0; }
    std::size_t nameLength() const { return form_ >> kNameLengthShift & 7; }
    std::size_t writtenSize() const { return form_ & kWrittenSizeMask; }
    std::string_view ownText() const;

    // `form_`: the written name's size in its low 24 bits, then the kind, the used flag
    // and the simulator name's length.
    static constexpr std::uint32_t kWrittenSizeMask = (1U << 24) - 1;
    static constexpr unsigned kKindShift = 24;
    static constexpr unsigned kUsedShift = 26;
    static constexpr unsigned kNameLengthShift = 27;

    // Text: a block of the wording's own, its size and then its characters (none for an
    // empty text). Renamed: the name as the source writes it, viewing the source.
    const char* first_ = nullptr;
    std::uint32_t form_ = 0;
    // Renamed: who holds the name's first six characters (or no one), viewing the same
    // source: where it starts from `first_`, and its size.
    std::int32_t cutOffset_ = 0;
    std::uint16_t cutSize_ = 0;
    std::array<char, kImportNameLength> name_{};  // the simulator name the row quotes
};

}  // namespace hc11
