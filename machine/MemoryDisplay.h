// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the machine needs of the RAM grid: its part of MemoryWritten, called after every
// write to a cell. The RAM grid implements it.

namespace hc11 {

class MemoryDisplay {
public:
    virtual ~MemoryDisplay() = default;
    virtual void MemoryWritten(int address) = 0;
};

}  // namespace hc11
