// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's Resize event: the status box runs along the bottom at the full width, the
// symbol lists and the RAM grid end one unit above it, and the instruction list fills the
// rest down to the same line and out to the right edge.

#include "controls/Form.h"
#include "controls/Grid.h"
#include "controls/ListBox.h"
#include "controls/TextBox.h"

namespace hc11 {

// The height the lower lists get when the status box stands at `statusTop`: down to one
// unit above it, but never below 30 units (they then run under the status box).
int LowerListHeight(int statusTop, int labelsTop);

class WindowResize {
public:
    WindowResize(Form& window, TextBox& status, ListBox& addressLabels, ListBox& equates, Grid& ramGrid,
                 ListBox& instructionList);

    // The view calls it with the client area's size in window units; a minimised window
    // (no width or no height) is left alone.
    void Form_Resize(int clientWidth, int clientHeight);

private:
    TextBox& status_;
    ListBox& addressLabels_;
    ListBox& equates_;
    Grid& ramGrid_;
    ListBox& instructionList_;
};

}  // namespace hc11
