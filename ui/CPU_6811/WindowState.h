#pragma once
// The main window's own state that several of its rooms share.

#include <string>

namespace hc11 {

struct WindowState {
    std::string currentFileName;  // "" for none
    bool closing = false;         // the application is ending
};

}  // namespace hc11
