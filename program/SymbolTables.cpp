// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/SymbolTables.h"

#include "controls/ListRestore.h"

#include "numtext/NumberText.h"
#include "platform/Platform.h"

namespace hc11 {

namespace {

// Keeps two tables whose rows are split between a list box, which holds the text, and arrays of
// 101 entries, which hold a label's line or an equate's value and hexadecimal flag under the same
// row number. Adding, removing and restoring therefore change the box first and the arrays after
// it. Signals from the boxes advance two kinds of counter: one for readers of the tables, and one
// per table that marks its name index as stale. The setters here count their own changes, because
// no list box signal reports a change to an array.
template <typename T>
void moveUp(std::array<T, kSymbolTableRows>& table, int row) {
    // Going upward reads each entry before it is overwritten: removing row 98 copies 99 to 98,
    // then 100 to 99.
    for (int r = row; r + 1 < kSymbolTableRows; ++r) table[static_cast<std::size_t>(r)] = table[static_cast<std::size_t>(r) + 1];
    table[kSymbolTableRows - 1] = T{};
}

}  // namespace

SymbolTables::SymbolTables(ListBox& addressLabels, ListBox& equates, Platform& platform)
    : labels_(addressLabels), equates_(equates), platform_(platform) {
    // The rows may also be changed through the list boxes themselves.
    labelsWatch_ = labels_.itemsChanged.connect([this](const ListChange&) {
        // The general counter tells outside readers of a change; the one below makes rowsNamed
        // rebuild this table's index.
        ++revision_;
        ++rowsRevision_[IndexOf(kAddressLabels)];
    });
    equatesWatch_ = equates_.itemsChanged.connect([this](const ListChange&) {
        ++revision_;
        ++rowsRevision_[IndexOf(kEquates)];
    });
}

// The handlers capture this object, so they must be gone before it is.
SymbolTables::~SymbolTables() {
    labels_.itemsChanged.disconnect(labelsWatch_);
    equates_.itemsChanged.disconnect(equatesWatch_);
}

std::string SymbolTables::rowName(SymbolTable which, int row) const {
    const ListBox& box = which == kAddressLabels ? labels_ : equates_;
    return TrimBlanks(std::string_view(box.list(row)).substr(0, 6));
}

// The name must be in the form rowName gives, so one longer than six characters finds nothing.
// Keep the returned reference only briefly, since a later call may rebuild the index and clear the
// lists.
const std::vector<int>& SymbolTables::rowsNamed(SymbolTable which, const std::string& name) const {
    static const std::vector<int> kNone;
    const std::size_t t = IndexOf(which);
    NameIndex& index = names_[t];
    // The index starts with a build number of all ones while the counter starts at 0, so the first
    // look-up builds it.
    if (index.builtAt != rowsRevision_[t]) {
        index.rows.clear();
        for (int row = 0; row < rows(which); ++row) index.rows[rowName(which, row)].push_back(row);
        index.builtAt = rowsRevision_[t];
    }
    const auto found = index.rows.find(name);
    return found == index.rows.end() ? kNone : found->second;
}

bool SymbolTables::refuseWhenFull(SymbolTable which) {
    // With 100 rows one more still fits, at index 100, the last array entry; at 101 the add is
    // refused.
    if (rows(which) < kSymbolTableRows) return false;
    const char* table = which == kAddressLabels ? "address label" : "equates";
    platform_.showMessage(messageBox(std::string("The ") + table + " table is full (" +
                                         std::to_string(kSymbolTableRows) + " entries). The name was not added.",
                                     MsgButtons::OK, MsgIcon::Exclamation, "Error"));
    return true;
}

std::optional<int> SymbolTables::addAddressLabel(std::string_view name) {
    if (refuseWhenFull(kAddressLabels)) return std::nullopt;
    labels_.addItem(name);
    const int row = labels_.listCount() - 1;
    // setLabelLine accepts indexes beyond the filled rows, so this entry may hold an old line
    // number.
    labelLines_[static_cast<std::size_t>(row)] = 0;
    ++revision_;
    return row;
}

int SymbolTables::labelLine(int row) const { return validRow(row) ? labelLines_[static_cast<std::size_t>(row)] : 0; }

// A row is valid here when it lies within the arrays, 0 to 100, even if the list box has fewer
// rows.
void SymbolTables::setLabelLine(int row, int line) {
    if (!validRow(row)) return;
    labelLines_[static_cast<std::size_t>(row)] = line;
    ++revision_;
}

std::optional<int> SymbolTables::addEquate(std::string_view rowText) {
    if (refuseWhenFull(kEquates)) return std::nullopt;
    equates_.addItem(rowText);
    const int row = equates_.listCount() - 1;
    equateValues_[static_cast<std::size_t>(row)] = 0;
    equateHex_[static_cast<std::size_t>(row)] = false;
    ++revision_;
    return row;
}

std::int32_t SymbolTables::equateValue(int row) const {
    return validRow(row) ? equateValues_[static_cast<std::size_t>(row)] : 0;
}

bool SymbolTables::equateHex(int row) const { return validRow(row) && equateHex_[static_cast<std::size_t>(row)]; }

void SymbolTables::setEquateValue(int row, std::int32_t value) {
    if (!validRow(row)) return;
    equateValues_[static_cast<std::size_t>(row)] = value;
    ++revision_;
}

// The revision stays as it is, since the look-up interface implemented here does not offer this
// flag.
void SymbolTables::setEquateHex(int row, bool hex) {
    if (validRow(row)) equateHex_[static_cast<std::size_t>(row)] = hex;
}

// The value comes from the array, so a new one must be set before this call.
void SymbolTables::rebuildEquateText(int row, std::string_view name) {
    equates_.setList(row, EquateRowText(name, equateValue(row)));
}

void SymbolTables::removeRow(SymbolTable which, int row) {
    if (row < 0 || row >= rows(which)) return;
    box(which).removeItem(row);
    if (which == kAddressLabels) {
        moveUp(labelLines_, row);
    } else {
        moveUp(equateValues_, row);
        moveUp(equateHex_, row);
    }
    ++revision_;
}

std::string SymbolTables::EquateHexDigits(std::int32_t value) {
    // 255 gives two digits and 256 gives 0100; -1 is masked to 65535, and 65541 to 0005.
    if (value >= 0 && value < 256) return Num2HexStr(value, 8);
    return Num2HexStr(value & 0xFFFF, 16);
}

std::string SymbolTables::EquateRowText(std::string_view name, std::int32_t value) {
    std::string text(name);
    // TEMP with value 18 becomes TEMP, four blanks and 12. A name over seven characters is not
    // cut, and pushes the value to the right.
    if (text.size() < 7) text.append(7 - text.size(), ' ');
    text += ' ';
    text += EquateHexDigits(value);
    return text;
}

SymbolTables::Contents SymbolTables::contents() const {
    return Contents{labels_.items(), equates_.items(), labelLines_, equateValues_, equateHex_};
}

void SymbolTables::restore(const Contents& contents) {
    RestoreItems(labels_, contents.labels);
    RestoreItems(equates_, contents.equates);
    labelLines_ = contents.labelLines;
    equateValues_ = contents.equateValues;
    equateHex_ = contents.equateHex;
    // Counts the arrays too, which were replaced after the lists.
    ++revision_;
}

}  // namespace hc11
