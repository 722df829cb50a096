// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/rig/ShownBoards.h"

#include "tests/rig/WindowSide.h"
#include "tests/support/ScriptedPlatform.h"

namespace hc11::test {

// Reads both boards through the window's parts without creating either, starting from hidden,
// fresh-board values and overwriting them for each board that exists.
ShownBoards ShownBoardsOf(frmCPU_68HC11& form) {
    MainWindowParts& parts = test::WindowSide::of(form);
    // Built once and shared by later calls; the platform comes first because both boards are
    // constructed on it.
    static ScriptedPlatform boardsPlatform;
    static const frmEIGHT_LEDS newLeds(boardsPlatform);
    static const frmKPAD_7SEGS newKeypad(boardsPlatform);
    ShownBoards b{false, false, newLeds.portState(), newKeypad.portState()};
    if (const frmEIGHT_LEDS* leds = parts.ports.ledsIfCreated()) {
        b.ledsVisible = leds->visible();
        b.leds = leds->portState();
    }
    if (const frmKPAD_7SEGS* keypad = parts.ports.keypadIfCreated()) {
        b.keypadVisible = keypad->visible();
        b.keypad = keypad->portState();
    }
    return b;
}

}  // namespace hc11::test
