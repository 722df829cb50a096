#include "ui/CPU_6811/RamGrid.h"

#include <algorithm>

#include "numtext/NumberText.h"

namespace hc11 {

namespace {
constexpr int kRowHeightTwips = 225;
}

RamGrid::RamGrid(Grid& grid, Machine& machine) : grid_(grid), machine_(machine) {
    grid_.renderCellsFrom([this](int row, int col, std::string& out) { return renderCell(row, col, out); }, &revision_);
    machine_.attachMemoryDisplay(this);
}

RamGrid::~RamGrid() { machine_.attachMemoryDisplay(nullptr); }

bool RamGrid::renderCell(int row, int col, std::string& out) const {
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
    written_.fill(false);
    ++revision_;
}

void RamGrid::MemoryWritten(int address) {
    if (address < 0 || address >= kRamSize) return;
    written_[static_cast<std::size_t>(address)] = true;
    ++revision_;
    const int row = address + 1;
    grid_.setCurrentCell(row, 1);
    // As top row, or the nearest row above it the grid accepts.
    if (row >= grid_.fixedRows()) grid_.setTopRow(std::min(row, grid_.maxTopRow()));
}

}  // namespace hc11
