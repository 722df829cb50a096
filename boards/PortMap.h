// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The port map: eight RAM addresses at the top of the RAM that reach the two board windows.
// A byte stored at a data port travels to its board as a port text; a load from the
// keyboard output port first takes its value from the keypad board; the command ports and
// the board menu items show and hide the boards. Each board is created on first use and
// then kept, with its state, until the program ends.
//
// Wiring in the main window:
//   machine.onPortWritten = [&](int a) { ports.written(a, machine.ram(a)); };
//   machine.onPortRead = [&](int a) {
//       if (auto v = ports.valueToLoad(a)) { machine.writeRam(a, *v); machine.MemoryWritten(a); }
//   };
//   mnuKPShow.onClick = [&] { ports.mnuKPShow_Click(); };  ... and so on for the six items.
//   ports.showMainWindow = [&] { mainWindow.show(); };

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "controls/MenuItem.h"
#include "controls/Signal.h"
#include "boards/EIGHTLED/frmEIGHT_LEDS.h"
#include "boards/KPAD7SEG/frmKPAD_7SEGS.h"

namespace hc11 {

class Platform;

enum PortAddress : int {
    kPortLatch = 0x1F0,
    kPortSegmentData = 0x1F1,
    kPortKeyboardOut = 0x1F2,
    kPortLedData = 0x1F3,
    kPortShowLeds = 0x1F4,
    kPortHideLeds = 0x1F5,
    kPortShowKeypad = 0x1F6,
    kPortHideKeypad = 0x1F7,
};

// The main window's items that show and hide the boards.
struct BoardMenuItems {
    MenuItem& mnuKPShow;
    MenuItem& mnuKPHide;
    MenuItem& mnuKPLEDShow;
    MenuItem& mnuKPLEDSHide;
};

class PortMap {
public:
    PortMap(BoardMenuItems menu, Platform& platform);
    ~PortMap();
    PortMap(const PortMap&) = delete;
    PortMap& operator=(const PortMap&) = delete;

    // After every RAM write, before the grid shows it: a visible keypad board comes to the
    // front, then the port at `address` (if any) reacts to `byte`.
    void written(int address, int byte);
    // Before every RAM read: the value the caller stores at `address` (the RAM keeps its low
    // eight bits) and announces with MemoryWritten before reading it. Only the keyboard
    // output port has one: the number in the keypad board's DataOut box.
    std::optional<int> valueToLoad(int address);

    // --- the "&Keypad and Leds" menu ---
    void mnuKPShow_Click() { showKeypad(); }
    void mnuKPHide_Click() { hideKeypad(); }
    void mnuKPLEDShow_Click() { showLeds(); }
    void mnuKPLEDSHide_Click() { hideLedsWithMenu(); }
    void mnuKP_Addr_Click();
    void mnuKPAbout_Click();

    // The boards, created (with their start-up state) on first use.
    frmKPAD_7SEGS& keypad();
    frmEIGHT_LEDS& leds();
    // Without creating them: null until first used.
    frmKPAD_7SEGS* keypadIfCreated() const { return keypad_.get(); }
    frmEIGHT_LEDS* ledsIfCreated() const { return leds_.get(); }

    // What the boards show, read without creating them: the LED pattern, left-most lamp
    // first ("" before the LED board took a value), the keypad board's DataOut text (""
    // before it was used) and the segment bytes digits 0 to 3 last latched (-1 where none).
    std::string ledPattern() const { return leds_ ? leds_->lampPattern() : std::string(); }
    std::string dataOutText() const { return keypad_ ? keypad_->TxtInput[2].text() : std::string(); }
    std::array<int, frmKPAD_7SEGS::kDigitCount> latchedSegments() const;

    // A board has just been created; a view can bind it now.
    Signal<frmKPAD_7SEGS&> keypadCreated;
    Signal<frmEIGHT_LEDS&> ledsCreated;
    // Set by the main window: bring it to the front (F1 to F12 on the keypad board).
    std::function<void()> showMainWindow;

private:
    void showKeypad() { keypad().show(); }
    void hideKeypad();
    void showLeds() { leds().show(); }
    void hideLeds();
    void hideLedsWithMenu();

    BoardMenuItems menu_;
    Platform& platform_;
    std::unique_ptr<frmKPAD_7SEGS> keypad_;
    std::unique_ptr<frmEIGHT_LEDS> leds_;
};

}  // namespace hc11
