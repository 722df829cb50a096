// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens the main window's parts. Only the window side can make one: the window model, its
// session, the Qt binding, the test rigs and the bench helpers, each through its own holder.
// Every other front end (hc11run, the page) goes through Session, so reaching a control or a
// room by name there does not build.

namespace hc11 {

class frmCPU_68HC11;
class WindowSession;
namespace qt { struct WindowSide; }
namespace test { struct WindowSide; }
namespace bench { struct WindowSide; }

class WindowSideKey {
    WindowSideKey() = default;
    WindowSideKey(const WindowSideKey&) = delete;
    WindowSideKey& operator=(const WindowSideKey&) = delete;

    friend class frmCPU_68HC11;
    friend class WindowSession;
    friend struct qt::WindowSide;
    friend struct test::WindowSide;
    friend struct bench::WindowSide;
};

}  // namespace hc11
