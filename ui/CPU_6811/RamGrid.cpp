// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/RamGrid.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "numtext/NumberText.h"
#include "platform/Platform.h"

namespace hc11 {

namespace {

// Shows the machine's RAM in a grid and turns mouse selections and key presses into fills and size
// changes. Data cells are rendered from the machine on request, and revision_ moves whenever their
// content may have changed. MemoryWritten only notes a store; settle later moves the current cell
// and the top row. Throughout, a byte's row is its address plus 1, because row 0 holds the
// headings.
constexpr int kRowHeightTwips = 225;
constexpr int kColumnStepTwips = 50;
constexpr int kRowStepTwips = 10;
constexpr std::string_view kFillHint = "\r\n\r\nFor hex put $ infront.";

// "$" and the address as three hexadecimal digits: "$1f0".
std::string addressText(int address) { return "$" + Num2HexStr(address, 16).substr(1); }

struct FillPrompt {
    std::string text;
    std::string title;
};

FillPrompt fillPrompt(int first, int last) {
    if (first == last) {
        return {"Enter fill value for RAM location:  " + addressText(first) + std::string(kFillHint), "RAM Value"};
    }
    return {"Enter fill value for RAM locations:  \r" + addressText(first) + " to " + addressText(last) +
                std::string(kFillHint),
            "RAM Values"};
}

}  // namespace

RamGrid::RamGrid(Grid& grid, Machine& machine, Platform& platform)
    : grid_(grid), machine_(machine), platform_(platform) {
    // The grid gets the address of revision_ itself, so raising the counter needs no further call.
    grid_.renderCellsFrom([this](int row, int col, std::string& out) { return renderCell(row, col, out); }, &revision_);
    grid_.onMouseUp = [this] { Grid1_MouseUp(); };
    grid_.onKeyPress = [this](int& key) { Grid1_KeyPress(key); };
    machine_.attachMemoryDisplay(this);
    grid_.settleThrough(this);
}

RamGrid::~RamGrid() {
    grid_.settleThrough(nullptr);
    machine_.attachMemoryDisplay(nullptr);
}

bool RamGrid::renderCell(int row, int col, std::string& out) const {
    // Only data cells are rendered here; false leaves the headings and the address column to the
    // texts written in setUp. Row 1 is address 0.
    if (col != 1 || row < 1 || row > kRamSize) return false;
    const int address = row - 1;
    if (!written_[static_cast<std::size_t>(address)]) {
        out = "$00";
    } else {
        AppendHex(out, machine_.ram(address), 2);
    }
    return true;
}

void RamGrid::setUp(double fontSize) {
    grid_.setSize(kRamSize + 1, 2, 1, 1);
    grid_.setFontSize(fontSize);
    grid_.setText(0, 0, "ADDR");
    grid_.setText(0, 1, "DATA");
    for (int row = 1; row <= kRamSize; ++row) {
        grid_.setText(row, 0, Num2HexStr(row - 1, 16));
        grid_.setRowHeight(row, kRowHeightTwips);
    }
    // Clearing the marks changes what the data cells render, so the revision must move with it.
    written_.fill(false);
    ++revision_;
}

void RamGrid::MemoryWritten(int address) {
    // Addresses outside the RAM are dropped, which also keeps the index into written_ in range.
    if (address < 0 || address >= kRamSize) return;
    written_[static_cast<std::size_t>(address)] = true;
    ++revision_;
    // Only the newest store is kept: writes to 5 and then 9 before a settle make row 10 current,
    // and row 6 is never visited.
    lastWritten_ = address;
}

void RamGrid::markBytes(const std::vector<int>& addresses, std::int64_t colour) {
    std::vector<GridCell> cells;
    cells.reserve(addresses.size());
    for (int address : addresses) cells.push_back(GridCell{address + 1, 1});
    // An empty list leaves the mark colour alone, but is still passed on below so that it replaces
    // the earlier marks.
    if (!cells.empty()) grid_.setMarkColour(colour);
    grid_.setMarkedCells(std::move(cells));
}

void RamGrid::settle() {
    if (lastWritten_ < 0) return;
    // The pending write is cleared before anything else because scrollToTop calls settle again;
    // with lastWritten_ still set, the two would call each other without end. Address 4 gives row
    // 5.
    const int row = std::exchange(lastWritten_, -1) + 1;
    grid_.setCurrentCell(row, 1);
    scrollToTop(row);
}

void RamGrid::scrollToTop(int row) {
    settle();  // a write still to follow comes before this scroll
    // Rows above the first scrollable one are ignored, and a row near the end is limited to the
    // last top row the grid accepts.
    if (row >= grid_.fixedRows()) grid_.setTopRow(std::min(row, grid_.maxTopRow()));
}

void RamGrid::Grid1_MouseUp() {
    // The heading row holds no byte; a selection reaching into it starts at the first byte.
    if (grid_.selectionStart() < 1 && grid_.selectionEnd() < 1) return;
    // Rows become addresses, and the clamp takes in the heading row: a selection of rows 0 to 3
    // gives -1 and 2, which become 0 and 2.
    int first = std::clamp(grid_.selectionStart() - 1, 0, kLastAddress);
    int last = std::clamp(grid_.selectionEnd() - 1, 0, kLastAddress);
    // The ends may come in descending order, but the prompt and the loop in fill need the lower
    // address first.
    if (first > last) std::swap(first, last);

    const FillPrompt prompt = fillPrompt(first, last);
    // The proposed value is the first selected byte as the machine holds it, even where the cell
    // still shows "$00".
    const std::string answer =
        platform_.askInput(InputBoxRequest{prompt.text, prompt.title, "$" + Num2HexStr(machine_.ram(first), 8)});
    if (answer.empty()) return;
    const std::optional<std::int32_t> value = ConvertNumberText(ApplyHexPrefix(answer));
    if (!value) {
        platform_.showMessage(messageBox("The fill value " + answer + " is too large; the RAM stays as it was.",
                                         MsgButtons::OK, MsgIcon::Exclamation, prompt.title));
        return;
    }
    fill(first, last, *value);
}

// A cell holds a byte: a value outside 0-255 keeps its low eight bits, as every store does.
void RamGrid::fill(int first, int last, std::int32_t value) {
    for (int address = first; address <= last; ++address) {
        machine_.writeRam(address, value);
        machine_.MemoryWritten(address);
    }
    // scrollToTop settles the last pending write before it scrolls, so the view ends at the start
    // of the range: after filling 16 to 31, row 17 is at the top if the grid allows it.
    scrollToTop(first + 1);
}

void RamGrid::Grid1_KeyPress(int& keyAscii) {
    switch (keyAscii) {
        case '>': resizeColumns(kColumnStepTwips); break;
        case '<': resizeColumns(-kColumnStepTwips); break;
        case 'H': resizeRows(kRowStepTwips); break;
        case 'h': resizeRows(-kRowStepTwips); break;
        default: break;
    }
}

// Sizes stop at 0: a column or row made as small as it goes stays there.
void RamGrid::resizeColumns(int twips) {
    // A column 30 twips wide narrowed by 50 would get -20 and is set to 0. The address column
    // changes too.
    for (int col = 0; col < grid_.cols(); ++col) grid_.setColWidth(col, std::max(grid_.colWidth(col) + twips, 0));
}

void RamGrid::resizeRows(int twips) {
    // The heading row is resized along with the bytes; a byte row starts at 225 twips, so one "H"
    // makes it 235.
    for (int row = 0; row < grid_.rows(); ++row) grid_.setRowHeight(row, std::max(grid_.rowHeight(row) + twips, 0));
}

}  // namespace hc11
