// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a report row says, in the import's report and in the load report. Most rows hold
// their text; the rows a source of millions of names gives for each name (renamed, or past
// a full table) hold only the names their text is made of, viewing the source, and make the
// text when it is read: the same text, built by the same messages, for a fraction of the
// room. Either form fits in 32 bytes, as a source of millions of lines has millions of rows.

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
    // A row's text as it stands; a text of 4 GiB or more keeps its first 4 GiB less a byte.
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
    operator std::string() const { return text(); }  // NOLINT(google-explicit-constructor)
    bool starts_with(std::string_view prefix) const { return text().starts_with(prefix); }
    friend bool operator==(const ReportWording& a, const ReportWording& b) { return a.text() == b.text(); }
    friend std::ostream& operator<<(std::ostream& out, const ReportWording& wording) { return out << wording.text(); }

private:
    enum class Kind : std::uint8_t { Text, Renamed, EquatesFull, LabelsFull };
    // A name longer than a simulator name keeps its row's text.
    static ReportWording named(Kind kind, std::string_view name, bool used, std::string_view written = {},
                               std::string_view cutTakenBy = {});
    static std::string rendered(Kind kind, std::string_view name, bool used, std::string_view written,
                                std::string_view cutTakenBy);
    void release();
    std::string_view first() const { return {first_, firstSize_}; }
    std::string_view second() const { return {second_, secondSize_}; }

    // Text: the text, in a buffer of the wording's own. Renamed: the name as the source
    // writes it, and who holds its first six characters (or empty); both view the source.
    const char* first_ = nullptr;
    const char* second_ = nullptr;
    std::uint32_t firstSize_ = 0;
    std::uint32_t secondSize_ = 0;
    std::array<char, kImportNameLength> name_{};  // the simulator name the row quotes
    std::uint8_t nameLength_ = 0;
    Kind kind_ = Kind::Text;
    bool used_ = false;
};

}  // namespace hc11
