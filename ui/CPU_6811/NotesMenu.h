// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Notes menu: four fixed texts about the program (known bugs, recent versions, the
// limitations, planned work), each in an information box of its own.

#include <string>
#include <string_view>

#include "ui/CPU_6811/MainMenus.h"

namespace hc11 {

class Platform;

enum class Note { Bugs, ThisVersion, Limits, ToDo };

struct NoteText {
    std::string title;
    std::string text;  // lines joined by a carriage return alone
};

// The note as its box shows it; the Bugs note names the build's bug-report address.
NoteText NoteFor(Note note);

class NotesMenu {
public:
    // Each of the four items shows its note.
    NotesMenu(Platform& platform, const MenuTree& menus);

    // A note in its information box with an OK button.
    void show(Note note);

private:
    Platform& platform_;
};

}  // namespace hc11
