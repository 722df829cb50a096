// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The RAM cells that imported data may take: $000-$1EF, the RAM below the ports.

#include <array>
#include <optional>

namespace hc11 {

inline constexpr int kImportDataCells = 0x1F0;
inline constexpr int kImportLastDataCell = kImportDataCells - 1;
inline constexpr int kImportLastRamCell = 0x1FF;  // the RAM is $000-$1FF, the ports included

class ImportRamCells {
public:
    static bool Fits(long long first, long long size) {
        return first >= 0 && size >= 0 && first + size <= kImportDataCells;
    }
    // Marks cells as given out; the range must fit.
    void claim(int first, int size);
    // The lowest run of `size` free cells, claimed; none when no run is long enough.
    std::optional<int> claimLowest(int size);

private:
    std::array<bool, kImportDataCells> used_{};
};

}  // namespace hc11
