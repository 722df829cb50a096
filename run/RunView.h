// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a run asks of the window around it: the palette follows the running line, and the
// mnemonic buttons make room for the list while a run hides them. The window implements
// it; the run controller decides when.

#include "machine/Codes.h"

namespace hc11 {

class RunView {
public:
    virtual ~RunView() = default;
    // The palette shows the running line's register (A, B or D) and addressing mode (0-4);
    // other values leave that group alone.
    virtual void mirrorLine(Register reg, AddressingMode mode) = 0;
    // ABA, TAB and the like make their accumulator the palette's register.
    virtual void makeCurrentRegister(Register reg) = 0;
    // The shift direction reads "->".
    virtual bool shiftRight() const = 0;
    // The mnemonic buttons go for the run, and the list moves up into their room; and back.
    virtual void hideButtonsForRun() = 0;
    virtual void showButtonsAfterRun() = 0;
};

}  // namespace hc11
