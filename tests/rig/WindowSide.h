// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test rigs' way to the main window's parts (see WindowSideKey).

#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11::test {

struct WindowSide {
    static MainWindowParts& of(frmCPU_68HC11& form) { return form.parts(WindowSideKey{}); }
    static const MainWindowParts& of(const frmCPU_68HC11& form) { return form.parts(WindowSideKey{}); }
};

}  // namespace hc11::test
