// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two information texts of the "&Keypad and Leds" menu: the port address list and the
// description of the boards.

#include <string>

namespace hc11 {

class Platform;

std::string InterfaceAddressesText();
std::string AboutKeypadAndLedsText();

// Each in an information box with an OK button and its own title.
void ShowInterfaceAddresses(Platform& platform);
void ShowAboutKeypadAndLeds(Platform& platform);

}  // namespace hc11
