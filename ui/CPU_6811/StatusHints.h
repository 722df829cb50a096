// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status box's hints: moving the mouse over a control with a hint writes the hint into
// the status box, and over bare window background clears it. The condition box only
// shows: it takes no typing, gives its hint, and leaving it clears the box.

#include "controls/Form.h"
#include "controls/TextBox.h"

namespace hc11 {

class StatusHints {
public:
    StatusHints(Form& window, TextBox& status, TextBox& conditions);

    void Form_MouseMove() { status_.setText(""); }
    void Text6_KeyPress(int& keyAscii) { keyAscii = 0; }
    void Text6_MouseMove();
    void Text6_LostFocus() { status_.setText(""); }

private:
    TextBox& status_;
};

}  // namespace hc11
