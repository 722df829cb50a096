// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TRACE/TraceRows.h"

#include "asmfile/ProgramListing.h"
#include "numtext/NumberText.h"
#include "ui/TRACE/TraceLayout.h"

namespace hc11 {

namespace {

using trace_view::kColumns;
using trace_view::TraceColumn;

// Fills the trace grid through a callback, so only the headings are stored in it as cell text.
// settle() compares the ring's revision with the one last taken, fits the row count, then moves
// renderRevision_, whose address the grid was given along with the callback. render() finds the
// traced line of a row and formats one cell of it. Because the grid holds pointers into this
// object, it must stay at one address while the grid uses it.
constexpr int kHeadingRows = 1;

std::string hex(std::int32_t value, int bits) { return Num2HexStr(value, bits); }

// The label, mnemonic and operand, as the printed listing shows a line.
std::string readableColumns(const std::string& text) {
    std::string shown = text.substr(0, kListingColumns);
    // For a text of blanks only, find_last_not_of() gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased.
    shown.erase(shown.find_last_not_of(' ') + 1);
    return shown;
}

}  // namespace

std::string TraceCellText(const TracedLine& line, int column) {
    if (column < 0 || column >= static_cast<int>(kColumns.size())) return {};
    const auto reg = [&line](Register code) { return line.registers[IndexOf(code)]; };
    // The index is looked up in kColumns, the table the headings and widths come from, so
    // reordering that table moves the cells along with their headings.
    switch (kColumns[static_cast<std::size_t>(column)].column) {
        case TraceColumn::Line: return hex(line.index, 16);
        case TraceColumn::Instruction: return readableColumns(line.text);
        case TraceColumn::A: return hex(reg(kRegA), 8);
        case TraceColumn::B: return hex(reg(kRegB), 8);
        case TraceColumn::X: return hex(reg(kRegX), 16);
        case TraceColumn::Y: return hex(reg(kRegY), 16);
        case TraceColumn::SP: return hex(reg(kRegSP), 16);
        case TraceColumn::PC: return hex(line.nextLine, 16);
        case TraceColumn::Flags: return FlagsStringOf(line.flags);
    }
    return {};
}

TraceRows::TraceRows(Grid& grid, const TraceRing& ring)
    : grid_(grid), ring_(ring), shownRevision_(ring.revision()) {
    grid_.setSize(kHeadingRows + static_cast<int>(ring_.size()), static_cast<int>(kColumns.size()), kHeadingRows, 0);
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        grid_.setText(0, static_cast<int>(c), kColumns[c].heading);
        grid_.setColWidth(static_cast<int>(c), kColumns[c].widthTwips);
    }
    grid_.renderCellsFrom([this](int row, int col, std::string& out) { return render(row, col, out); },
                          &renderRevision_);
    grid_.settleThrough(this);
}

void TraceRows::settle() {
    // settling_ turns away a nested call, should the grid calls below read the grid and so come
    // back here.
    if (settling_ || shownRevision_ == ring_.revision()) return;
    settling_ = true;
    shownRevision_ = ring_.revision();
    const int rows = kHeadingRows + static_cast<int>(ring_.size());
    if (grid_.rows() != rows) grid_.setSize(rows, grid_.cols(), kHeadingRows, 0);
    // Needed even when the row count stayed the same: a full ring can take a new line without
    // growing, and then only this counter tells the grid that its cells changed.
    ++renderRevision_;
    // Following the run: the newest line at the bottom.
    grid_.setTopRow(grid_.maxTopRow());
    settling_ = false;
}

const TracedLine* TraceRows::lineOfRow(int row) const {
    if (row < kHeadingRows) return nullptr;
    // With 3 lines held the grid has 4 rows: row 3 gives held 2, the newest, and row 4 gives held
    // 3, which is past the end.
    const auto held = static_cast<std::size_t>(row - kHeadingRows);
    return held < ring_.size() ? &ring_.at(held) : nullptr;
}

int TraceRows::programLineOfRow(int row) const {
    if (row < kHeadingRows) return -1;
    const auto held = static_cast<std::size_t>(row - kHeadingRows);
    return held < ring_.size() ? ring_.lineNow(held) : -1;
}

bool TraceRows::render(int row, int col, std::string& out) const {
    // False leaves the cell's own text in place; true with an empty string draws a blank cell.
    if (row < kHeadingRows) return false;  // the headings stand as written
    const TracedLine* line = lineOfRow(row);
    out = line ? TraceCellText(*line, col) : std::string();
    return true;
}

}  // namespace hc11
