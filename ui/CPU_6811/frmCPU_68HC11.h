// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as a model and the program's composition root: it builds its parts (every
// control under its name, the subsystems and the rooms) and wires them together. A view binds
// the controls by their kinds; the parts are the window side's (WindowSideKey), and every
// other front end goes through Session.

#include <string>
#include <vector>

#include "controls/Form.h"
#include "ui/CPU_6811/MainWindowParts.h"
#include "ui/CPU_6811/WindowSideKey.h"

namespace hc11 {

class Platform;

class frmCPU_68HC11 : public Form, private MainWindowParts {
public:
    explicit frmCPU_68HC11(Platform& platform);
    ~frmCPU_68HC11() override;

    // The view binds the controls by their kinds (Form::controls()) and this menu bar.
    const std::vector<MenuItem*>& menuBar() const { return menus.bar; }
    bool closing() const { return state.closing; }

    // The controls, subsystems and rooms, for the window side only.
    MainWindowParts& parts(const WindowSideKey&) { return *this; }
    const MainWindowParts& parts(const WindowSideKey&) const { return *this; }

    // The start-up sequence, and the window's Load event that runs it.
    void startUp();
    void Form_Load() { startUp(); }
    // The application is closing: a run or wait in progress ends without doing more.
    void Form_Unload() { state.closing = true; }

private:
    void nameControls();
    void registerControls();
    void wirePalette();
    void wireStatusOutput();
    void wireChangeMarks();

    Platform& platform_;
};

}  // namespace hc11
