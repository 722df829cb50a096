// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Breakpoints: "Toggle &Breakpoint" on the selected line (and a click in the list's gutter,
// through toggleAt), each drawn as a red dot in the gutter, the run controller stopping
// before them, and the side file beside the program file, read when a program file is
// opened and written when it is saved.

#include <cstdint>

#include "controls/ListBox.h"
#include "controls/TextBox.h"
#include "run/Breakpoints.h"
#include "run/RunController.h"
#include "ui/CPU_6811/MainMenus.h"
#include "ui/CPU_6811/WindowState.h"

namespace hc11 {

// The gutter inside the instruction list's left edge, in window units, and its dots.
inline constexpr int kBreakpointGutterWidth = 10;
inline constexpr std::int64_t kBreakpointColour = 0x000000D0;  // red, as 0x00BBGGRR

class BreakpointsMenu {
public:
    BreakpointsMenu(RunController& runner, ListBox& list, TextBox& status, WindowState& state, const MenuTree& menus);

    void mnuInstrnToggleBreakpoint_Click() { breakpoints.toggle(list_.listIndex()); }
    void toggleAt(int line) { breakpoints.toggle(line); }

    Breakpoints breakpoints;

private:
    void opened(const std::string& path);
    void saved(const std::string& path);
    void say(const std::string& note);

    ListBox& list_;
    TextBox& status_;
};

}  // namespace hc11
