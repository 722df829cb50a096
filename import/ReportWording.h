// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a report row says, in the import's report and in the load report. Most rows hold
// their text; the rows a source of millions of names gives for each name (renamed, or past
// a full table) hold only the names their text is made of, viewing the source, and make the
// text when it is read: the same text, built by the same messages, for a fraction of the
// room.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "import/ImportNames.h"

namespace hc11 {

class ReportWording {
public:
    ReportWording() = default;
    // A row's text as it stands.
    ReportWording(std::string text);  // NOLINT(google-explicit-constructor): every other row
    ReportWording(const char* text) : ReportWording(std::string(text)) {}  // NOLINT(google-explicit-constructor)
    // `written` and `cutTakenBy` view the source, which must outlive the wording.
    static ReportWording renamed(std::string_view written, std::string_view name, std::string_view cutTakenBy);
    static ReportWording equatesFull(std::string_view name, bool used);
    static ReportWording labelsFull(std::string_view name, bool used);

    std::string text() const;
    operator std::string() const { return text(); }  // NOLINT(google-explicit-constructor)
    bool starts_with(std::string_view prefix) const { return text().starts_with(prefix); }
    friend bool operator==(const ReportWording& a, const ReportWording& b) { return a.text() == b.text(); }
    friend std::ostream& operator<<(std::ostream& out, const ReportWording& wording) { return out << wording.text(); }

private:
    enum class Kind : std::uint8_t { Renamed, EquatesFull, LabelsFull };
    struct Named {
        std::string_view written;     // renamed: the name as the source writes it
        std::string_view cutTakenBy;  // renamed: who holds its first six characters, or empty
        std::array<char, kImportNameLength> name{};  // the simulator name it became
        std::uint8_t nameLength = 0;
        Kind kind = Kind::Renamed;
        bool used = false;
        std::string_view nameText() const { return {name.data(), nameLength}; }
    };
    // A name longer than a simulator name keeps its row's text.
    static ReportWording named(Kind kind, std::string_view name, bool used, std::string_view written = {},
                               std::string_view cutTakenBy = {});

    static std::string rendered(Kind kind, std::string_view name, bool used, std::string_view written,
                                std::string_view cutTakenBy);

    std::variant<std::string, Named> parts_;
};

}  // namespace hc11
