#pragma once
// The main window's own state that several of its rooms share.

#include <string>

#include "controls/Signal.h"

namespace hc11 {

struct WindowState {
    std::string currentFileName;  // "" for none
    bool closing = false;         // the application is ending
    Signal<> ended;               // E&xit decided to end: the view closes the window
    // A program file became the current file by being read whole, and was saved.
    Signal<const std::string&> programOpened;
    Signal<const std::string&> programSaved;
};

}  // namespace hc11
