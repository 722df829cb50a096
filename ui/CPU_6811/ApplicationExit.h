// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ending the application: E&xit and the window's close box both end at once when nothing
// is modified, and otherwise ask "Save before exit?". A save that was cancelled or failed
// keeps the window open, so the program is never lost without the user saying so.

#include "platform/Platform.h"
#include "program/ProgramLines.h"
#include "ui/CPU_6811/ProgramWriter.h"
#include "ui/CPU_6811/WindowState.h"

namespace hc11 {

class ApplicationExit {
public:
    ApplicationExit(ProgramLines& lines, ProgramWriter& writer, WindowState& state, Platform& platform);

    // E&xit: when the application may end, it ends (the view closes the window on `ended`).
    void mnuFileExit_Click();
    // The close box: whether the window may close. When it may, the application is ending.
    bool Form_QueryUnload();

private:
    bool mayEnd();

    ProgramLines& lines_;
    ProgramWriter& writer_;
    WindowState& state_;
    Platform& platform_;
};

}  // namespace hc11
