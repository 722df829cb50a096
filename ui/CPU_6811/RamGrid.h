// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The RAM grid: one row per byte under the headings "ADDR" and "DATA". A data cell shows
// "$00" until its byte is written, then the byte as two hexadecimal digits; cells render
// when read, so a store costs no text. Every write makes its row the current cell and
// scrolls it to the top as far as the grid allows. Rows selected with the mouse can be
// filled with one value, and keys make the columns and rows wider or taller.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/Grid.h"
#include "machine/Codes.h"
#include "machine/Machine.h"
#include "machine/MemoryDisplay.h"

namespace hc11 {

class Platform;

// A write marks its cell; the current cell and the top row follow the last write when the
// grid is next read (a free run stores on many lines, and only the last store before
// anybody looks can be seen).
class RamGrid final : public MemoryDisplay, public Settling {
public:
    RamGrid(Grid& grid, Machine& machine, Platform& platform);
    ~RamGrid() override;
    RamGrid(const RamGrid&) = delete;
    RamGrid& operator=(const RamGrid&) = delete;

    // Headings, addresses, "$00" cells, row heights and font size.
    void setUp(double fontSize);
    // The grid part of MemoryWritten.
    void MemoryWritten(int address) override;

    // The bytes drawn apart in `colour` and bold (what the last step changed); none for an
    // empty list.
    void markBytes(const std::vector<int>& addresses, std::int64_t colour);

    // Settling: the last written row becomes the current cell and scrolls to the top.
    void settle() override;
    unsigned long long pendingRevision() const override { return revision_; }

    // The mouse was released over selected rows: asks for a value and fills them with it.
    void Grid1_MouseUp();
    // ">" and "<" widen and narrow every column, "H" and "h" heighten and lower every row.
    void Grid1_KeyPress(int& keyAscii);

private:
    bool renderCell(int row, int col, std::string& out) const;
    // The row at the top, or the nearest row above it that the grid accepts there.
    void scrollToTop(int row);
    void fill(int first, int last, std::int32_t value);
    void resizeColumns(int twips);
    void resizeRows(int twips);

    Grid& grid_;
    Machine& machine_;
    Platform& platform_;
    std::array<bool, kRamSize> written_{};
    std::uint64_t revision_ = 0;
    int lastWritten_ = -1;  // the write the current cell has not followed yet
};

}  // namespace hc11
