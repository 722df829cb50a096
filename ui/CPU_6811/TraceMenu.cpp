// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/TraceMenu.h"

namespace hc11 {

// Opens the trace window from the Run menu and feeds it each processed line while it is visible.
// The window is built on first use, and its Visible property drives follow, which puts a recorder
// in the runner's line callback and later gives the earlier callback back.
TraceMenu::TraceMenu(RunController& runner, Machine& machine, ListBox& list, ListLineChoice choice,
                     Platform& platform, const MenuTree& menus)
    : runner_(runner), machine_(machine), list_(list), choice_(choice), platform_(platform) {
    menus.item("mnuRunTrace").onClick = [this] { mnuRunTrace_Click(); };
}

TraceMenu::~TraceMenu() {
    if (!window_) return;
    // Disconnected first, so no visibility change can reach follow any more. The callback must
    // then be handed back, because the recorder refers to the ring inside the window about to be
    // destroyed.
    window_->changed.disconnect(visibleConnection_);
    follow(false);
}

frmTRACE& TraceMenu::window() {
    if (!window_) {
        window_ = std::make_unique<frmTRACE>(platform_, list_);
        window_->onLineChosen = [this](int line) { choice_.select(line); };
        visibleConnection_ = window_->changed.connect([this](Property property) {
            if (property == Property::Visible) follow(window_->visible());
        });
        windowCreated.notify(*window_);
    }
    return *window_;
}

void TraceMenu::follow(bool on) {
    // Without this check a second "on" would move the recorder itself into before_, and it would
    // then call itself without end.
    if (on == following_) return;
    following_ = on;
    if (!on) {
        runner_.onLineProcessed = std::move(before_);
        before_ = nullptr;
        return;
    }
    before_ = std::move(runner_.onLineProcessed);
    // Everything a line reaches held in the call itself, as the run loop holds it.
    TraceRing& ring = window_->ring;
    const MachineState& state = machine_.state();
    const ListBox& list = list_;
    if (!before_) {
        runner_.onLineProcessed = [&ring, &state, &list](int line) { ring.record(line, state, list.listIndex()); };
        return;
    }
    // before_ is captured by reference, so it must stay untouched until follow(false) takes the
    // recorder out.
    runner_.onLineProcessed = [&ring, &state, &list, &before = before_](int line) {
        ring.record(line, state, list.listIndex());
        before(line);
    };
}

}  // namespace hc11
