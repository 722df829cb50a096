// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What changed, at a glance: after an entry, at each step dialog of a run and at its end, and
// after a step back, an undo or redo, a RAM fill or a typed register, the register boxes, the
// character and carry boxes, the condition box and the RAM-grid cells whose values changed
// are drawn in navy and bold (readable on the yellow panel without telling colours apart)
// until the next. Off until "Mark &Changed Values" in the Notes menu; "Don't Mark Changed
// Values" turns it off again.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/MenuItem.h"
#include "controls/TextBox.h"
#include "machine/Machine.h"
#include "machine/RegisterPanel.h"
#include "ui/CPU_6811/RamGrid.h"
#include "ui/CPU_6811/MainMenus.h"

namespace hc11 {

inline constexpr std::int64_t kChangedColour = 0x00800000;  // navy, as 0x00BBGGRR

class ChangeMarks {
public:
    ChangeMarks(Machine& machine, RegisterBoxes boxes, RamGrid& ram, const MenuTree& menus);

    bool on() const { return on_; }
    void setOn(bool on);
    // Around whatever changes the machine: an entry, a run. `after` marks what changed since
    // the last `before` or `after`, so a run's step dialogs each show what the lines since
    // the one before changed.
    void before();
    void after();
    // Wraps a handler of the window's that may change the machine outside a run (a step
    // back, an undo, a RAM fill, a key in a register box): what one call changed is marked,
    // and a call that changed nothing (a digit typed, a prompt cancelled) leaves the marks.
    void markChangesOf(std::function<void()>& handler);
    void markChangesOf(std::function<void(int&)>& handler);
    // The boxes and the RAM addresses drawn as changed now.
    std::vector<const TextBox*> marked() const;
    const std::vector<int>& markedBytes() const { return markedBytes_; }

private:
    struct Look {
        TextBox* box;
        std::int64_t colour;
        bool bold;
    };
    void around(const std::function<void()>& change);
    void mark(TextBox* box, bool changed);
    void clearMarks();

    Machine& machine_;
    std::vector<Look> looks_;  // every box with its own colour and weight
    RegisterBoxes boxes_;
    RamGrid& ram_;
    std::vector<int> markedBytes_;
    MenuItem& markItem_;
    MenuItem& plainItem_;
    bool on_ = false;
    MachineState before_;
};

}  // namespace hc11
