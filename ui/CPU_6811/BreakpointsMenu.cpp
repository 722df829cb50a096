// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/BreakpointsMenu.h"

#include "asmfile/BreakpointFile.h"

namespace hc11 {

// Ties one set of breakpoints to the run controller, the list's gutter and the file kept beside
// the program. The gutter marks are redrawn from the whole set each time its changed signal fires,
// while the window state's signals start the reading and the writing of the file.
BreakpointsMenu::BreakpointsMenu(RunController& runner, ListBox& list, TextBox& status, WindowState& state,
                                 const MenuTree& menus)
    : breakpoints(list), list_(list), status_(status) {
    runner.breakpoints = &breakpoints;
    list_.setGutterWidth(kBreakpointGutterWidth);
    list_.setMarkColour(kBreakpointColour);
    list_.onGutterClick = [this](int line) { toggleAt(line); };
    breakpoints.changed.connect([this] { list_.setMarkedLines(breakpoints.lines()); });
    menus.item("mnuInstrnToggleBreakpoint").onClick = [this] { mnuInstrnToggleBreakpoint_Click(); };
    state.programOpened.connect([this](const std::string& path) { opened(path); });
    state.programSaved.connect([this](const std::string& path) { saved(path); });
}

void BreakpointsMenu::opened(const std::string& path) {
    // The count is taken from the list as it is now, so the program's lines must be in it before
    // programOpened fires.
    BreakpointFileReading reading = ReadBreakpointFile(path, list_.listCount());
    breakpoints.set(std::move(reading.lines));
    say(reading.note);
}

void BreakpointsMenu::saved(const std::string& path) {
    if (const auto error = WriteBreakpointFile(path, breakpoints.lines()))
        say("Breakpoints not saved: " + error->message());
}

// After what the reading or the save said, not over it.
void BreakpointsMenu::say(const std::string& note) {
    if (note.empty()) return;
    status_.setText(status_.text().empty() ? note : status_.text() + "  " + note);
}

}  // namespace hc11
