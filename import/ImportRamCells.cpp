// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportRamCells.h"

namespace hc11 {

// Keeps track of which RAM cells are given out in one table of flags: claim() marks a range, and
// claimLowest() scans upward for a free run and marks it through claim().
void ImportRamCells::claim(int first, int size) {
    for (int cell = first; cell < first + size; ++cell) used_[static_cast<std::size_t>(cell)] = true;
}

std::optional<int> ImportRamCells::claimLowest(int size) {
    int run = 0;
    for (int cell = 0; cell < kImportDataCells && size > 0; ++cell) {
        run = used_[static_cast<std::size_t>(cell)] ? 0 : run + 1;
        if (run == size) {
            // With size 3, a run that ends at cell 5 starts at 5 - 3 + 1 = 3.
            claim(cell - size + 1, size);
            return cell - size + 1;
        }
    }
    if (size != 0) return std::nullopt;
    // Nothing to hold: the lowest free cell names the place.
    for (int cell = 0; cell < kImportDataCells; ++cell)
        if (!used_[static_cast<std::size_t>(cell)]) return cell;
    return kImportLastDataCell;
}

}  // namespace hc11
