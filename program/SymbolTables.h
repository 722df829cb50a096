// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two symbol tables: address labels (Labels(0), with the line each label marks) and
// equates (Labels(1), with each value and whether it was typed in hexadecimal). The list
// boxes hold the row texts; the parallel tables hold the rest. Each holds 101 rows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "controls/ListBox.h"
#include "machine/SymbolLookup.h"

namespace hc11 {

class Platform;

inline constexpr int kSymbolTableRows = 101;
// The two tables; the number is the index of the window's Labels box that shows it.
enum class SymbolTable { AddressLabels = 0, Equates = 1 };
inline constexpr SymbolTable kAddressLabels = SymbolTable::AddressLabels;
inline constexpr SymbolTable kEquates = SymbolTable::Equates;
constexpr std::size_t IndexOf(SymbolTable which) { return static_cast<std::size_t>(which); }

class SymbolTables : public SymbolLookup {
public:
    SymbolTables(ListBox& addressLabels, ListBox& equates, Platform& platform);
    ~SymbolTables() override;
    SymbolTables(const SymbolTables&) = delete;
    SymbolTables& operator=(const SymbolTables&) = delete;

    ListBox& box(SymbolTable which) { return which == kAddressLabels ? labels_ : equates_; }
    int rows(SymbolTable which) const { return which == kAddressLabels ? labels_.listCount() : equates_.listCount(); }
    // A row's name as compared: the first six characters of its text, blanks removed.
    std::string rowName(SymbolTable which, int row) const;
    // The rows of a table with that name, lowest first: an index kept beside the table and
    // built again after its rows change, so a look-up costs no walk over the rows.
    const std::vector<int>& rowsNamed(SymbolTable which, const std::string& name) const;

    // --- address labels ---
    // Adds a row; when the table is full it says so and adds nothing.
    std::optional<int> addAddressLabel(std::string_view name);
    int labelLine(int row) const;
    void setLabelLine(int row, int line);

    // --- equates ---
    std::optional<int> addEquate(std::string_view rowText);
    std::int32_t equateValue(int row) const;
    bool equateHex(int row) const;
    void setEquateValue(int row, std::int32_t value);
    void setEquateHex(int row, bool hex);
    // Rebuilds a row's text from its name and value.
    void rebuildEquateText(int row, std::string_view name);

    // Removes a row; the parallel entries of the rows below move up.
    void removeRow(SymbolTable which, int row);

    // Both tables as a value, and put back from one (an undone entry).
    struct Contents {
        std::vector<std::string> labels, equates;
        std::array<int, kSymbolTableRows> labelLines{};
        std::array<std::int32_t, kSymbolTableRows> equateValues{};
        std::array<bool, kSymbolTableRows> equateHex{};
        friend bool operator==(const Contents&, const Contents&) = default;
    };
    Contents contents() const;
    void restore(const Contents& contents);

    // Row text of an equate: the name in seven places, a blank, the hexadecimal value.
    static std::string EquateRowText(std::string_view name, std::int32_t value);
    // 2 digits below 256, else 4 digits of the low 16 bits.
    static std::string EquateHexDigits(std::int32_t value);

    // SymbolLookup
    int labelRows() const override { return labels_.listCount(); }
    int labelLineAt(int row) const override { return labelLine(row); }
    int equateRows() const override { return equates_.listCount(); }
    std::int32_t equateValueAt(int row) const override { return equateValue(row); }
    // Advances at every change of a row, its line or its value, by whatever made it.
    std::uint64_t revision() const override { return revision_; }

private:
    bool refuseWhenFull(SymbolTable which);
    static bool validRow(int row) { return row >= 0 && row < kSymbolTableRows; }

    ListBox& labels_;
    ListBox& equates_;
    Platform& platform_;
    std::array<int, kSymbolTableRows> labelLines_{};
    std::array<std::int32_t, kSymbolTableRows> equateValues_{};
    std::array<bool, kSymbolTableRows> equateHex_{};
    std::uint64_t revision_ = 0;
    Signal<const ListChange&>::Connection labelsWatch_ = 0, equatesWatch_ = 0;

    struct NameIndex {
        std::unordered_map<std::string, std::vector<int>> rows;
        std::uint64_t builtAt = ~std::uint64_t{0};
    };
    std::array<std::uint64_t, 2> rowsRevision_{};  // the rows' texts, by table
    mutable std::array<NameIndex, 2> names_;
};

}  // namespace hc11
