// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/ApplicationExit.h"

namespace hc11 {

// Lets the application end only after unsaved lines have been dealt with: the menu item goes
// through the same Form_QueryUnload as the close box, then notifies ended.
ApplicationExit::ApplicationExit(ProgramLines& lines, ProgramWriter& writer, WindowState& state, Platform& platform)
    : lines_(lines), writer_(writer), state_(state), platform_(platform) {}

bool ApplicationExit::mayEnd() {
    // Once closing is set, a later close request passes without asking the question a second time.
    if (state_.closing || !lines_.modified()) return true;
    const MsgAnswer answer = platform_.showMessage(
        messageBox("Save before exit?", MsgButtons::YesNoCancel, MsgIcon::Question, "Modified file"));
    switch (answer) {
        case MsgAnswer::Yes: return writer_.SaveProgramFile();
        case MsgAnswer::No: return true;
        default: return false;
    }
}

bool ApplicationExit::Form_QueryUnload() {
    if (!mayEnd()) return false;
    state_.closing = true;
    return true;
}

void ApplicationExit::mnuFileExit_Click() {
    if (Form_QueryUnload()) state_.ended.notify();
}

}  // namespace hc11
