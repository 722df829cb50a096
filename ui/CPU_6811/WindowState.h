// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's own state that several of its rooms share.

#include <string>

#include "controls/Signal.h"

namespace hc11 {

struct WindowState {
    std::string currentFileName;  // "" for none
    bool closing = false;         // the application is ending
    Signal<> ended;               // E&xit decided to end: the view closes the window
    // A program file became the program (read whole by Open as New) or was saved: its path,
    // for a front end's list of recent files.
    Signal<const std::string&> programFileUsed;
    // A program file became the current file by being read whole, and was saved.
    Signal<const std::string&> programOpened;
    Signal<const std::string&> programSaved;
};

}  // namespace hc11
