// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the boards show, for tests that put them back: each board's visibility and what its
// ports drive. A board not yet made reads as a board just made, so a board an action made
// and put back to its start-up state reads as before.

#include "boards/EIGHTLED/frmEIGHT_LEDS.h"
#include "boards/KPAD7SEG/frmKPAD_7SEGS.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11::test {

struct ShownBoards {
    bool ledsVisible = false;
    bool keypadVisible = false;
    frmEIGHT_LEDS::PortState leds;
    frmKPAD_7SEGS::PortState keypad;
    friend bool operator==(const ShownBoards&, const ShownBoards&) = default;
};

ShownBoards ShownBoardsOf(frmCPU_68HC11& form);

}  // namespace hc11::test
