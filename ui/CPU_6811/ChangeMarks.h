// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What changed, at a glance: after an entry or at the end of a run, the register boxes, the
// character and carry boxes and the condition box whose values changed are drawn in navy and
// bold (readable on the yellow panel without telling colours apart) until the next entry or
// run. Off until "Mark &Changed Values" in the Notes menu; "Don't Mark Changed Values" turns
// it off again.

#include <array>
#include <cstdint>
#include <vector>

#include "controls/MenuItem.h"
#include "controls/TextBox.h"
#include "machine/Machine.h"
#include "ui/CPU_6811/MainMenus.h"

namespace hc11 {

inline constexpr std::int64_t kChangedColour = 0x00800000;  // navy, as 0x00BBGGRR

struct ChangeMarkBoxes {
    std::array<TextBox*, kRegisterCount> binary;
    std::array<TextBox*, kRegisterCount> hex;
    std::array<TextBox*, 2> characters;
    std::array<TextBox*, 2> carries;
    TextBox* conditions;
};

class ChangeMarks {
public:
    ChangeMarks(Machine& machine, ChangeMarkBoxes boxes, const MenuTree& menus);

    bool on() const { return on_; }
    void setOn(bool on);
    // Around whatever changes the machine: an entry, a run.
    void before();
    void after();
    // The boxes drawn as changed now.
    std::vector<const TextBox*> marked() const;

private:
    struct Look {
        TextBox* box;
        std::int64_t colour;
        bool bold;
    };
    void mark(TextBox* box, bool changed);
    void clearMarks();

    Machine& machine_;
    std::vector<Look> looks_;  // every box with its own colour and weight
    ChangeMarkBoxes boxes_;
    MenuItem& markItem_;
    MenuItem& plainItem_;
    bool on_ = false;
    MachineState before_;
};

}  // namespace hc11
