// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bench helpers' way to the main window's parts (see WindowSideKey).

#include "ui/CPU_6811/Session.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11::bench {

struct WindowSide {
    static MainWindowParts& of(frmCPU_68HC11& form) { return form.parts(WindowSideKey{}); }
    static const MainWindowParts& of(const frmCPU_68HC11& form) { return form.parts(WindowSideKey{}); }
    // The window a session runs, for a benchmark that drives it through the session.
    static MainWindowParts& of(Session& session) { return session.windowParts(WindowSideKey{}); }
};

}  // namespace hc11::bench
