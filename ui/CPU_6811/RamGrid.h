#pragma once
// The RAM grid: one row per byte under the headings "ADDR" and "DATA". A data cell shows
// "$00" until its byte is written, then the byte as two hexadecimal digits; cells render
// when read, so a store costs no text. Every write makes its row the current cell and
// scrolls it to the top as far as the grid allows.

#include <array>
#include <cstdint>

#include "controls/Grid.h"
#include "machine/Codes.h"
#include "machine/Machine.h"
#include "machine/MemoryDisplay.h"

namespace hc11 {

class RamGrid final : public MemoryDisplay {
public:
    RamGrid(Grid& grid, Machine& machine);
    ~RamGrid() override;
    RamGrid(const RamGrid&) = delete;
    RamGrid& operator=(const RamGrid&) = delete;

    // Headings, addresses, "$00" cells, row heights and font size.
    void setUp(double fontSize);
    // The grid part of MemoryWritten.
    void MemoryWritten(int address) override;

private:
    bool renderCell(int row, int col, std::string& out) const;

    Grid& grid_;
    Machine& machine_;
    std::array<bool, kRamSize> written_{};
    std::uint64_t revision_ = 0;
};

}  // namespace hc11
