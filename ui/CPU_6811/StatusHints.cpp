// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/StatusHints.h"

namespace hc11 {

// Connects mouse, key and focus events to the status text. The hooks hold `this`, so the object
// must stay alive and in place while they can fire.
StatusHints::StatusHints(Form& window, TextBox& status, TextBox& conditions) : status_(status) {
    window.onMouseMove = [this] { Form_MouseMove(); };
    conditions.onKeyPress = [this](int& key) { Text6_KeyPress(key); };
    conditions.onMouseMove = [this] { Text6_MouseMove(); };
    conditions.onLostFocus = [this] { Text6_LostFocus(); };
}

void StatusHints::Text6_MouseMove() { status_.setText("Signed and Unsigned branching conditions"); }

}  // namespace hc11
