// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Run "&Trace..." (Ctrl+T): the trace window, made on first use and shown in front. While
// it is open the run controller tells it every processed line, which goes into its ring;
// closed, it hears nothing, so a run costs what it cost without it. A row chosen in it
// selects its line in the main window.

#include <functional>
#include <memory>

#include "controls/ListBox.h"
#include "machine/Machine.h"
#include "platform/Platform.h"
#include "run/RunController.h"
#include "ui/CPU_6811/ListLineChoice.h"
#include "ui/CPU_6811/MainMenus.h"
#include "ui/TRACE/frmTRACE.h"

namespace hc11 {

class TraceMenu {
public:
    TraceMenu(RunController& runner, Machine& machine, ListBox& list, ListLineChoice choice, Platform& platform,
              const MenuTree& menus);
    ~TraceMenu();
    TraceMenu(const TraceMenu&) = delete;
    TraceMenu& operator=(const TraceMenu&) = delete;

    void mnuRunTrace_Click() { window().show(); }

    // Null until the window is first opened.
    frmTRACE* windowIfCreated() const { return window_.get(); }
    Signal<frmTRACE&> windowCreated;

private:
    frmTRACE& window();
    // The per-line call goes to the ring while the window is open, and to whoever had it
    // before as well.
    void follow(bool on);

    RunController& runner_;
    Machine& machine_;
    ListBox& list_;
    ListLineChoice choice_;
    Platform& platform_;
    std::unique_ptr<frmTRACE> window_;
    Signal<Property>::Connection visibleConnection_ = 0;
    bool following_ = false;
    std::function<void(int line)> before_;
};

}  // namespace hc11
