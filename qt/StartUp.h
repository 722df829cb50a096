// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop front end's start-up: the window icon, how the main window's closing follows
// its model, and the program file named on the command line.

#include <optional>
#include <string>

namespace hc11 {
class frmCPU_68HC11;
}

namespace hc11::qt {

class MainWindow;

// The 32 x 32 icon every window shows, rendered at build time from the desktop icon.
inline constexpr const char* kWindowIconResource = ":/icons/hc11sim.png";

// The close box asks the model whether the application may end (it may ask to save
// first); E&xit closes the window once the model has decided to end; a closing window
// ends any run or wait in progress.
void bindApplicationEnd(MainWindow& window, frmCPU_68HC11& form);

// Runs once the main window has loaded and is shown: opens the program file named on the
// command line as File "&Open as New" does. Nothing happens when no file was named.
void openOnStart(frmCPU_68HC11& form, const std::optional<std::string>& programFile);

}  // namespace hc11::qt
