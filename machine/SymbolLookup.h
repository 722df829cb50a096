// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What operand addressing needs of the symbol tables: row counts and the value behind a
// row, and a revision that advances at every change of either, so that what was looked up
// ahead can be known to still hold. The program's symbol tables implement it.

#include <cstdint>

namespace hc11 {

class SymbolLookup {
public:
    virtual ~SymbolLookup() = default;
    virtual int labelRows() const = 0;
    virtual int labelLineAt(int row) const = 0;  // the line index the label marks
    virtual int equateRows() const = 0;
    virtual std::int32_t equateValueAt(int row) const = 0;
    virtual std::uint64_t revision() const = 0;
};

}  // namespace hc11
